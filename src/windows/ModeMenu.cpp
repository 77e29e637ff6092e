/*
 * Keeps the current mode as the text of a red label and offers four command buttons beneath it.
 * Clicks only go out as signals: the label does not open the menu, and a choice neither closes it
 * nor changes the mode. The receiver does that through showMenu, hideMenu and setMode.
 */
#include "windows/ModeMenu.h"

#include "windows/ClickLabel.h"
#include "windows/PanelControls.h"
#include "windows/Twips.h"

namespace windows {

namespace {

// These texts are compared as well as shown: isQuery looks for exactly QueryText, so a label text
// set by other means would count as not querying.
const QString NewOrderText = QStringLiteral("新增");
const QString QueryText = QStringLiteral("查询");

} // namespace

ModeMenu::ModeMenu(QWidget* window)
{
    // The starting text also makes new order the mode until setMode is called.
    Label0 = placeControl<ClickLabel>(window, "Label0", {10560, 720, 735, 255}, NewOrderText);
    Label0->setFont(boldFont(QStringLiteral("黑体"), 14.25));
    Label0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A changed copy of the label's own palette keeps its other colours.
    QPalette red = Label0->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label0->setPalette(red);
    Label0->setCursor(Qt::PointingHandCursor);

    XPButton1 = placeControl<CommandButton>(window, "XPButton1", {10200, 1080, 1095, 375},
                                            QStringLiteral("新增订单"));
    XPButton2 = placeControl<CommandButton>(window, "XPButton2", {10200, 1440, 1095, 375},
                                            QStringLiteral("查询修改"));
    XPButton14 = placeControl<CommandButton>(window, "XPButton14", {10200, 1800, 1095, 375},
                                             QStringLiteral("打印机设置"));
    XPButton16 = placeControl<CommandButton>(window, "XPButton16", {10200, 2160, 1095, 375},
                                             QStringLiteral("SIZE维护"));

    connect(Label0, &ClickLabel::clicked, this, &ModeMenu::labelClicked);
    connect(XPButton1, &CommandButton::Click, this, &ModeMenu::newOrderChosen);
    connect(XPButton2, &CommandButton::Click, this, &ModeMenu::queryChosen);
    connect(XPButton14, &CommandButton::Click, this, &ModeMenu::printerSetupChosen);
    connect(XPButton16, &CommandButton::Click, this, &ModeMenu::sizeUpkeepChosen);

    // As the load leaves it.
    hideMenu();
}

void ModeMenu::setMode(Mode mode)
{
    Label0->setText(mode == Mode::Query ? QueryText : NewOrderText);
}

bool ModeMenu::isQuery() const
{
    return Label0->text() == QueryText;
}

QString ModeMenu::modeText() const
{
    return Label0->text();
}

void ModeMenu::showMenu()
{
    for (CommandButton* button : {XPButton1, XPButton2, XPButton14, XPButton16}) {
        button->show();
        // Siblings created after the buttons would otherwise lie over them.
        button->raise();
    }
}

void ModeMenu::hideMenu()
{
    for (CommandButton* button : {XPButton1, XPButton2, XPButton14, XPButton16}) {
        button->hide();
    }
}

} // namespace windows
