// The measurement flags: four boxes that rewrite showsize, and the pop-up
// under a size header of a children's format.
#include "core/Blanks.h"
#include "windows/frmMain.h"

#include "orders/MeasureFlags.h"
#include "tagprint/BarcodeData.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace windows {

void frmMain::createFlags()
{
    Shape1 = placeControl<QFrame>(this, "Shape1", {5040, 1920, 3735, 495});
    Shape1->setFrameShape(QFrame::Box);
    Shape1->lower();
    Check5 =
        placeControl<QCheckBox>(this, "Check5", {5160, 2040, 735, 255}, QStringLiteral("身长"));
    Check6 =
        placeControl<QCheckBox>(this, "Check6", {5880, 2040, 855, 255}, QStringLiteral("胸围"));
    Check9 =
        placeControl<QCheckBox>(this, "Check9", {6720, 2040, 735, 255}, QStringLiteral("臀围"));
    Check7 =
        placeControl<QCheckBox>(this, "Check7", {7440, 2040, 735, 255}, QStringLiteral("体重"));
    // Also when code changes a box.
    for (QCheckBox* box : {Check5, Check6, Check9, Check7}) {
        connect(box, &QCheckBox::toggled, this, [this] { showsize->setText(getShowsize()); });
    }

    Frame4 = placeControl<QFrame>(this, "Frame4", {0, 0, 1335, 1455});
    Frame4->setFrameShape(QFrame::Box);
    Frame4->setAutoFillBackground(true);
    QPalette tip = Frame4->palette();
    tip.setColor(QPalette::Window, QColor(255, 255, 225));
    Frame4->setPalette(tip);
    Label13 = placeControl<QLabel>(Frame4, "Label13", {120, 360, 1095, 975});
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    XPButton17 =
        placeControl<CommandButton>(Frame4, "XPButton17", {960, 0, 375, 255}, QStringLiteral("X"));
    connect(XPButton17, &CommandButton::Click, Frame4, &QFrame::hide);
}

QString frmMain::getShowsize()
{
    Frame4->hide();
    return orders::flags::flagText(
        {Check5->isChecked(), Check6->isChecked(), Check9->isChecked(), Check7->isChecked()});
}

void frmMain::sizePopup(int column)
{
    if (column < 0 || column >= int(Text5.size()) || !Frame4) {
        return;
    }
    if (!tagprint::isChildrenFormat(Combo1->currentText())) {
        return;
    }
    TextBox* header = Text5[column];
    orders::flags::Measurements found;
    if (!sizeMeasurements(core::trimBlanks(header->text()), &found) ||
        showsize->text() == orders::flags::NoMeasurements) {
        Frame4->hide();
        return;
    }
    Label13->setText(orders::flags::popupText(
        {Check5->isChecked(), Check6->isChecked(), Check9->isChecked(), Check7->isChecked()},
        found));
    Frame4->move(header->x(), header->y() + header->height());
    Frame4->raise();
    Frame4->show();
}

} // namespace windows
