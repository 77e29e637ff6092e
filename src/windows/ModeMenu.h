#pragma once

#include "windows/CommandButton.h"

#include <QObject>

class QWidget;

namespace windows {

class ClickLabel;

// The red mode label ("新增" or "查询") and the menu its click opens: 新增订单,
// 查询修改, 打印机设置, SIZE维护. The menu stays open until one of its
// buttons is chosen; it is closed at the load.
class ModeMenu : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        NewOrder,
        Query
    };

    explicit ModeMenu(QWidget* window);

    void setMode(Mode mode);
    bool isQuery() const;
    // The label's text.
    QString modeText() const;

    void showMenu();
    void hideMenu();

Q_SIGNALS:
    void labelClicked();
    void newOrderChosen();
    void queryChosen();
    void printerSetupChosen();
    void sizeUpkeepChosen();

private:
    ClickLabel* Label0 = nullptr;
    CommandButton* XPButton1 = nullptr;  // 新增订单
    CommandButton* XPButton2 = nullptr;  // 查询修改
    CommandButton* XPButton14 = nullptr; // 打印机设置
    CommandButton* XPButton16 = nullptr; // SIZE维护
};

} // namespace windows
