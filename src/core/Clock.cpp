/*
 * Supplies time from the running system: a timer built on QTimer and a clock read from
 * QDeadlineTimer. One clock object, made on first use, is shared by its callers, while each timer
 * it makes belongs to whoever asked for it.
 */
#include "core/Clock.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace core {

namespace {

class SystemTimer : public IntervalTimer
{
public:
    explicit SystemTimer(std::function<void()> onTimeout)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTimeout));
    }

    void start(int intervalMs) override
    {
        // A QTimer interval of 0 would fire on every pass of the event loop.
        m_interval = std::max(intervalMs, 1);
        m_timer.start(m_interval);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_interval; }

private:
    QTimer m_timer;
    int m_interval = 0;
};

class SystemClock : public Clock
{
public:
    std::unique_ptr<IntervalTimer> newTimer(std::function<void()> onTimeout) override
    {
        return std::make_unique<SystemTimer>(std::move(onTimeout));
    }
    qint64 nowMs() const override { return QDeadlineTimer::current().deadline(); }
};

} // namespace

Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace core
