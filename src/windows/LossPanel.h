#pragma once

#include "windows/CommandButton.h"

#include <QtGlobal>

class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

namespace windows {

// The loss allowance: the 打印数量 加损 button over the panel of the four
// makers and the count they add. Laid out only; the panel is hidden at the
// load.
class LossPanel
{
public:
    explicit LossPanel(QWidget* window);
    Q_DISABLE_COPY_MOVE(LossPanel)

private:
    CommandButton* XPButton18 = nullptr;
    QFrame* Frame5 = nullptr;
    QRadioButton* Option3 = nullptr; // 工厂
    QRadioButton* Option4 = nullptr; // 外发
    QRadioButton* Option5 = nullptr; // 柯岩坊
    QRadioButton* Option6 = nullptr; // 洛棠
    QLabel* Label15 = nullptr;
};

} // namespace windows
