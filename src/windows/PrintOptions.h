#pragma once

#include "windows/CommandButton.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QWidget;

namespace windows {

// The print choices in the 选择 frame (打印样张, 打印全部, 编辑格式, 纸张确认,
// the last ticked) and the 确认 button, which waits for a chosen cell or a
// print quantity.
class PrintOptions
{
public:
    explicit PrintOptions(QWidget* window);
    Q_DISABLE_COPY_MOVE(PrintOptions)

    bool confirmEnabled() const;
    void setConfirmEnabled(bool enabled);

private:
    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check1 = nullptr;        // 打印样张
    QCheckBox* Check2 = nullptr;        // 打印全部
    QCheckBox* Check3 = nullptr;        // 编辑格式
    QCheckBox* Check4 = nullptr;        // 纸张确认
    CommandButton* XPButton6 = nullptr; // 确认
};

} // namespace windows
