/*
 * Keeps four tick boxes that convert to and from a Ticks value, and a small pop-up frame whose
 * text and place the caller supplies. The boxes themselves are the only store of the ticks, and
 * any change to one emits ticksChanged without saying which. The pop-up does not depend on the
 * ticks and closes itself through its X button, with no signal to the outside.
 */
#include "windows/MeasureFlagsPanel.h"

#include "windows/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace windows {

namespace {

// The pop-up's lines end LF CR. Qt would draw each CR as a blank at the head
// of the next line; this label draws it as nothing and keeps its text as
// given.
class PopupLines : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QString shown = text();
        // Works on a copy: "A\n\rB" is drawn as "A\nB", while text() still returns the CR.
        shown.remove(QLatin1Char('\r'));
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), shown, foregroundRole());
    }
};

} // namespace

MeasureFlagsPanel::MeasureFlagsPanel(QWidget* window)
{
    Shape1 = placeControl<QFrame>(window, "Shape1", {5040, 1920, 3735, 495});
    Shape1->setFrameShape(QFrame::Box);
    // Put beneath its siblings, so the frame covers none of the boxes inside it.
    Shape1->lower();
    Check5 =
        placeControl<QCheckBox>(window, "Check5", {5160, 2040, 735, 255}, QStringLiteral("身长"));
    Check6 =
        placeControl<QCheckBox>(window, "Check6", {5880, 2040, 855, 255}, QStringLiteral("胸围"));
    Check9 =
        placeControl<QCheckBox>(window, "Check9", {6720, 2040, 735, 255}, QStringLiteral("臀围"));
    Check7 =
        placeControl<QCheckBox>(window, "Check7", {7440, 2040, 735, 255}, QStringLiteral("体重"));
    for (QCheckBox* box : {Check5, Check6, Check9, Check7}) {
        connect(box, &QCheckBox::toggled, this, &MeasureFlagsPanel::ticksChanged);
    }

    Frame4 = placeControl<QFrame>(window, "Frame4", {0, 0, 1335, 1455});
    Frame4->setFrameShape(QFrame::Box);
    Frame4->setAutoFillBackground(true);
    QPalette tip = Frame4->palette();
    tip.setColor(QPalette::Window, QColor(255, 255, 225));
    Frame4->setPalette(tip);
    Label13 = placeControl<PopupLines>(Frame4, "Label13", {120, 360, 1095, 975});
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    XPButton17 =
        placeControl<CommandButton>(Frame4, "XPButton17", {960, 0, 375, 255}, QStringLiteral("X"));
    connect(XPButton17, &CommandButton::Click, Frame4, &QFrame::hide);

    // As the load leaves it.
    Frame4->hide();
}

orders::flags::Ticks MeasureFlagsPanel::ticks() const
{
    // Filled by position: Check9 (hip) comes before Check7 (weight), whatever their numbers
    // suggest.
    return {Check5->isChecked(), Check6->isChecked(), Check9->isChecked(), Check7->isChecked()};
}

void MeasureFlagsPanel::setTicks(const orders::flags::Ticks& ticks)
{
    // A box that already has its value stays silent. Going from chest alone to hip alone emits
    // ticksChanged twice, first with nothing ticked, then with hip, so a receiver can read a state
    // halfway.
    Check5->setChecked(ticks.bodyLength);
    Check6->setChecked(ticks.chest);
    Check9->setChecked(ticks.hip);
    Check7->setChecked(ticks.weight);
}

void MeasureFlagsPanel::showPopup(const QString& text, const QPoint& corner)
{
    Label13->setText(text);
    Frame4->move(corner);
    Frame4->raise();
    Frame4->show();
}

void MeasureFlagsPanel::hidePopup()
{
    Frame4->hide();
}

} // namespace windows
