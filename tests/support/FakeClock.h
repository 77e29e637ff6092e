#pragma once

#include "core/Clock.h"

#include <vector>

// A clock that moves only when the test says so. advance() fires every
// timeout that falls due in the step, in time order, at its own time (nowMs()
// inside a callback is the time it fell due), and one timer as often as its
// interval fits in the step; timeouts due at the same time fire in the order
// they were scheduled. No real time passes and no event loop is needed.
class FakeClock : public core::Clock
{
public:
    FakeClock() = default;
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::unique_ptr<core::IntervalTimer> newTimer(std::function<void()> onTimeout) override;
    qint64 nowMs() const override { return m_now; }

    void advance(qint64 ms);
    int activeTimers() const;

private:
    class Timer;

    void schedule(Timer* timer);
    Timer* nextDue(qint64 limit) const;

    qint64 m_now = 0;
    quint64 m_sequence = 0;
    std::vector<Timer*> m_timers; // live timers; each removes itself when destroyed
};
