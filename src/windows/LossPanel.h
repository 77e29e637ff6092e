#pragma once

#include "windows/CommandButton.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

namespace windows {

// The loss allowance: the 打印数量 加损 button over the panel of the four
// order sources and the total they leave. Hidden at the load; the button
// opens it for a choice, a choice turns it to the total.
class LossPanel : public QObject
{
    Q_OBJECT

public:
    explicit LossPanel(QWidget* window);

    // Choosing: the options shown, all unticked, the total hidden.
    void open();
    // Showing the total: the options hidden and unticked, the total shown.
    void showTotal(std::int32_t total);

Q_SIGNALS:
    // An option became ticked (by hand or from code): its mode and caption.
    void sourceChosen(std::int16_t mode, const QString& caption);

private:
    void untickAll();
    std::array<QRadioButton*, 4> options() const;

    CommandButton* XPButton18 = nullptr;
    QFrame* Frame5 = nullptr;
    QRadioButton* Option3 = nullptr; // 工厂
    QRadioButton* Option4 = nullptr; // 外发
    QRadioButton* Option5 = nullptr; // 柯岩坊
    QRadioButton* Option6 = nullptr; // 洛棠
    QLabel* Label15 = nullptr;
};

} // namespace windows
