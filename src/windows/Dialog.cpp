/*
 * Asks for the order source and leaves the answer in the program-wide LossMode, not in a return
 * value. run() blocks in a modal dialog that starts with no option chosen; OK translates the
 * chosen option and Cancel writes LossNone. The close box writes nothing, so LossMode then keeps
 * the value it had before.
 */
#include "windows/Dialog.h"

#include "core/ProgramState.h"
#include "import/LossAllowance.h"
#include "windows/Twips.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace windows {

Dialog::Dialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("订单导入数量加损选择"));
    setFixedSize(twips(3360), twips(3045));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    setFont(font);
    Option1 =
        placeControl<QRadioButton>(this, "Option1", {600, 360, 1815, 495}, QStringLiteral("工厂"));
    Option2 =
        placeControl<QRadioButton>(this, "Option2", {600, 840, 1815, 495}, QStringLiteral("外发"));
    Option3 = placeControl<QRadioButton>(this, "Option3", {600, 1320, 1815, 495},
                                         QStringLiteral("柯岩坊"));
    Option4 =
        placeControl<QRadioButton>(this, "Option4", {600, 1800, 1815, 495}, QStringLiteral("洛棠"));
    OKButton =
        placeControl<QPushButton>(this, "OKButton", {360, 2520, 1215, 375}, QStringLiteral("确定"));
    CancelButton = placeControl<QPushButton>(this, "CancelButton", {1800, 2520, 1215, 375},
                                             QStringLiteral("取消"));
    // Push buttons in a QDialog are auto-default, which would let Enter press one of them.
    for (QPushButton* button : {OKButton, CancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(OKButton, &QPushButton::clicked, this, &Dialog::okClicked);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::cancelClicked);
    load();
}

void Dialog::run(QWidget* owner)
{
    Dialog dialog(owner);
    dialog.exec();
}

void Dialog::load()
{
    for (QRadioButton* option : {Option1, Option2, Option3, Option4}) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // the option is cleared and then put back.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void Dialog::okClicked()
{
    // A reference into the program state: each assignment below takes effect at once. With no
    // option chosen none is made, and OK closes the dialog with the mode unchanged.
    std::int16_t& mode = core::init::state().LossMode;
    // 工厂 and 外发 share one mode, so LossMode cannot tell afterwards which of them was chosen.
    if (Option1->isChecked() || Option2->isChecked()) {
        mode = import::LossFactory;
    } else if (Option3->isChecked()) {
        mode = import::LossKeyanfang;
    } else if (Option4->isChecked()) {
        mode = import::LossLuotang;
    }
    accept();
}

void Dialog::cancelClicked()
{
    core::init::state().LossMode = import::LossNone;
    reject();
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc press neither button and do not end the dialog.
    switch (event->key()) {
    // QDialog would reject on Esc and click a default button on Enter. Key_Return is the main key
    // and Key_Enter the keypad's, so both are caught.
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace windows
