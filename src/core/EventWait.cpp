#include "core/EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace core::Load {

void waitFor(int limitMs, const bool* flag, bool value)
{
    auto done = [&] { return flag && *flag != value; };
    if (done() || limitMs <= 0) {
        return;
    }
    const QDeadlineTimer deadline(limitMs);
    // Wakes the wait below when the time is up, even with no other events.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(limitMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace core::Load
