/*
 * Shows a label as a balloon under its target, driven by the target's own events. The constructor
 * installs the balloon as event filter; a tooltip event then leads to popUp(), and leaving,
 * pressing, hiding or enabling and disabling the target hides it.
 */
#include "skin/BalloonTip.h"

#include <QEvent>

namespace skin {

BalloonTip::BalloonTip(QWidget* target, const QString& message)
    : QLabel(message, target, Qt::ToolTip | Qt::FramelessWindowHint), m_target(target)
{
    setObjectName(QStringLiteral("BalloonTip"));
    setWordWrap(true);
    setMaximumWidth(80);
    setStyleSheet(
        QStringLiteral("QLabel { background: #ffff00; color: #000000; border: 1px solid #000000;"
                       " padding: 2px; }"));
    adjustSize();
    target->installEventFilter(this);
}

void BalloonTip::popUp()
{
    if (text().isEmpty()) {
        return;
    }
    adjustSize();
    const QPoint below = m_target->mapToGlobal(QPoint(m_target->width() / 2, m_target->height()));
    // For a target 100 wide and 30 high and a balloon 80 wide, the left edge is 50 - 40 = 10 and
    // the top 32, counted from the target's corner.
    move(below.x() - width() / 2, below.y() + 2);
    show();
    raise();
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ToolTip:
        if (text().isEmpty()) {
            return false; // a plain tooltip of the widget may still show
        }
        popUp();
        // Taking the event keeps the target's own tooltip from showing as well.
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace skin
