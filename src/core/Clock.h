#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace core {

// A repeating interval timer, as a window's timer control is. Its timeout
// callback runs as time passes (from the event loop), never from inside
// start() or stop(), and may stop, restart or destroy its own timer.
class IntervalTimer
{
public:
    virtual ~IntervalTimer() = default;

    // (Re)starts the timer: the first timeout comes intervalMs from now, then
    // one every intervalMs until stop(). Intervals below 1 ms count as 1 ms.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // The interval of the last start(); 0 before the first.
    virtual int interval() const = 0;
};

// Where windows get their timers and the time from, so that tests can step
// time forward instead of waiting for it.
class Clock
{
public:
    virtual ~Clock() = default;

    // A stopped timer that calls onTimeout at each timeout.
    virtual std::unique_ptr<IntervalTimer> newTimer(std::function<void()> onTimeout) = 0;
    // Milliseconds on a clock that never goes back; only differences count.
    virtual qint64 nowMs() const = 0;
};

// The program's clock: QTimer and the monotonic system clock.
Clock& systemClock();

} // namespace core
