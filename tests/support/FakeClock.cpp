/*
 * Callers own the timers, while the clock keeps plain pointers to them and advance() runs the
 * earliest due one until none is left within the step. Either side may be destroyed first: a timer
 * takes itself off the list, and the clock clears the back pointer of the timers that outlive it.
 */
#include "support/FakeClock.h"

#include <algorithm>

class FakeClock::Timer : public core::IntervalTimer
{
public:
    Timer(FakeClock* clock, std::function<void()> onTimeout)
        : m_clock(clock), m_onTimeout(std::move(onTimeout))
    {
    }
    ~Timer() override
    {
        if (m_clock) {
            std::erase(m_clock->m_timers, this);
        }
    }

    void start(int intervalMs) override
    {
        // At least 1 ms: with an interval of 0 the due time would never move on and advance()
        // would loop for ever.
        m_interval = std::max(intervalMs, 1);
        m_active = true;
        if (m_clock) {
            m_due = m_clock->m_now + m_interval;
            m_clock->schedule(this);
        }
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }

    FakeClock* m_clock;
    std::function<void()> m_onTimeout;
    int m_interval = 0;
    bool m_active = false;
    qint64 m_due = 0;
    quint64 m_sequence = 0;
};

FakeClock::~FakeClock()
{
    for (Timer* timer : m_timers) {
        timer->m_clock = nullptr;
    }
}

std::unique_ptr<core::IntervalTimer> FakeClock::newTimer(std::function<void()> onTimeout)
{
    auto timer = std::make_unique<Timer>(this, std::move(onTimeout));
    m_timers.push_back(timer.get());
    return timer;
}

void FakeClock::schedule(Timer* timer)
{
    timer->m_sequence = ++m_sequence;
}

FakeClock::Timer* FakeClock::nextDue(qint64 limit) const
{
    Timer* next = nullptr;
    for (Timer* timer : m_timers) {
        if (!timer->m_active || timer->m_due > limit) {
            continue;
        }
        if (!next || timer->m_due < next->m_due ||
            (timer->m_due == next->m_due && timer->m_sequence < next->m_sequence)) {
            next = timer;
        }
    }
    return next;
}

void FakeClock::advance(qint64 ms)
{
    const qint64 end = m_now + std::max<qint64>(ms, 0);
    while (Timer* timer = nextDue(end)) {
        m_now = timer->m_due;
        // Set before the callback runs, so that a stop() or start() in there has the last word.
        // With an interval of 10, advance(25) from 0 fires at 10 and 20 and ends at 25.
        timer->m_due += timer->m_interval;
        schedule(timer);
        // A copy, since the callback may destroy its own timer.
        const std::function<void()> onTimeout = timer->m_onTimeout;
        if (onTimeout) {
            onTimeout();
        }
    }
    m_now = end;
}

int FakeClock::activeTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(),
                             [](const Timer* timer) { return timer->m_active; }));
}
