#pragma once

#include "orders/MeasureFlags.h"
#include "windows/CommandButton.h"

#include <QObject>
#include <QPoint>

class QCheckBox;
class QFrame;
class QLabel;
class QWidget;

namespace windows {

// The four measurement boxes (身长, 胸围, 臀围, 体重) in their frame, and the
// pop-up that shows a size's measurements under its header; the pop-up's
// "X" closes it. The pop-up is hidden at the load.
class MeasureFlagsPanel : public QObject
{
    Q_OBJECT

public:
    explicit MeasureFlagsPanel(QWidget* window);

    orders::flags::Ticks ticks() const;
    // Ticks the boxes one by one in their order; each change is reported.
    void setTicks(const orders::flags::Ticks& ticks);

    // The pop-up with `text`, its corner at `corner`, over the other controls.
    void showPopup(const QString& text, const QPoint& corner);
    void hidePopup();

Q_SIGNALS:
    // A box changed, by hand or from code.
    void ticksChanged();

private:
    QFrame* Shape1 = nullptr;
    QCheckBox* Check5 = nullptr; // 身长
    QCheckBox* Check6 = nullptr; // 胸围
    QCheckBox* Check9 = nullptr; // 臀围
    QCheckBox* Check7 = nullptr; // 体重
    QFrame* Frame4 = nullptr;    // the pop-up
    QLabel* Label13 = nullptr;
    CommandButton* XPButton17 = nullptr; // X
};

} // namespace windows
