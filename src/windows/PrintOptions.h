#pragma once

#include "windows/CommandButton.h"

#include <QObject>

class QCheckBox;
class QGroupBox;
class QWidget;

namespace windows {

// The print choices in the 选择 frame (打印样张, 打印全部, 编辑格式, 纸张确认,
// the last ticked) and the 确认 button, which waits for a chosen cell or a
// print quantity. A box set from code runs its handling as a click does,
// when its value changes: 打印样张 unticks 编辑格式; 编辑格式, ticked or
// unticked, unticks the other three; 打印全部 is the window's to handle.
class PrintOptions : public QObject
{
    Q_OBJECT

public:
    explicit PrintOptions(QWidget* window);

    bool confirmEnabled() const;
    void setConfirmEnabled(bool enabled);

    bool sample() const;     // 打印样张
    bool all() const;        // 打印全部
    bool edit() const;       // 编辑格式
    bool paperCheck() const; // 纸张确认
    void setSample(bool ticked);
    void setAll(bool ticked);
    void setEdit(bool ticked);
    void setPaperCheck(bool ticked);

Q_SIGNALS:
    // 打印全部 changed, by hand or from code.
    void allChanged();
    void confirmClicked();

private:
    void Check1_Click();
    void Check3_Click();

    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check1 = nullptr;        // 打印样张
    QCheckBox* Check2 = nullptr;        // 打印全部
    QCheckBox* Check3 = nullptr;        // 编辑格式
    QCheckBox* Check4 = nullptr;        // 纸张确认
    CommandButton* XPButton6 = nullptr; // 确认
};

} // namespace windows
