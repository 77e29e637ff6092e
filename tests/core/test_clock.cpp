/*
 * Runs timers from two clocks through the same IntervalTimer interface. The system clock cases
 * wait in a real event loop for their timeouts. The FakeClock cases move time by advance(), which
 * runs the due callbacks itself before it returns; the callbacks record what fired and the test
 * compares the record. A callback that uses its own timer captures the variable by reference, so
 * the variable is declared first and filled afterwards.
 */
#include "support/FakeClock.h"

#include "core/Clock.h"

#include <QTest>

#include <map>

// The system clock's wiring, and the stepping rules of the fake that window
// tests step time with.
class TestClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemTimerFiresAndStops();
    void systemTimerMayBeDestroyedByItsTimeout();
    void systemTimeGoesForward();

    void stepFiresEachDueTimeout_data();
    void stepFiresEachDueTimeout();
    void timeoutsInTimeOrder();
    void restartCountsFromNow();
    void callbackStopsOrRestartsItsTimer();
    void callbackStopsAnotherDueAtTheSameTime();
    void callbackDestroysItsTimer();
    void timerStartedInCallbackFiresInTheSameStep();
};

void TestClock::systemTimerFiresAndStops()
{
    int fired = 0;
    std::unique_ptr<core::IntervalTimer> timer;
    timer = core::systemClock().newTimer([&] {
        ++fired;
        // Stopping from inside its own timeout must work, and holds the count at 1 for the checks
        // below.
        timer->stop();
    });
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 0);
    timer->start(1);
    QVERIFY(timer->isActive());
    QCOMPARE(fired, 0); // never from inside start()
    QTRY_COMPARE(fired, 1);
    QVERIFY(!timer->isActive());

    timer->start(0); // counts as 1 ms
    QCOMPARE(timer->interval(), 1);
    QTRY_COMPARE(fired, 2);
}

void TestClock::systemTimerMayBeDestroyedByItsTimeout()
{
    int fired = 0;
    std::unique_ptr<core::IntervalTimer> timer;
    timer = core::systemClock().newTimer([&] {
        ++fired;
        // The timer goes while its callback still runs, so no captured variable is touched after
        // this line.
        timer.reset();
    });
    timer->start(1);
    QTRY_VERIFY(!timer);
    QCOMPARE(fired, 1);
}

void TestClock::systemTimeGoesForward()
{
    const qint64 before = core::systemClock().nowMs();
    QTest::qWait(2); // one event loop turn of a few ms
    QVERIFY(core::systemClock().nowMs() >= before + 2);
}

void TestClock::stepFiresEachDueTimeout_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<QList<qint64>>("firedAt");

    QTest::newRow("just short") << 100 << QList<qint64>{99} << QList<qint64>{};
    QTest::newRow("exactly due") << 100 << QList<qint64>{99, 1} << QList<qint64>{100};
    QTest::newRow("one step spans three")
        << 100 << QList<qint64>{350} << QList<qint64>{100, 200, 300};
    // 150 fires at 100 and leaves 50 ms of the next interval used up; the step of 50 then reaches
    // 200 and the step of 100 reaches 300.
    QTest::newRow("remainder carries")
        << 100 << QList<qint64>{150, 50, 100} << QList<qint64>{100, 200, 300};
    QTest::newRow("zero step") << 100 << QList<qint64>{0, 0} << QList<qint64>{};
    QTest::newRow("below 1 ms is 1 ms") << 0 << QList<qint64>{3} << QList<qint64>{1, 2, 3};
}

void TestClock::stepFiresEachDueTimeout()
{
    QFETCH(int, interval);
    QFETCH(QList<qint64>, steps);
    QFETCH(QList<qint64>, firedAt);

    FakeClock clock;
    QList<qint64> seen;
    auto timer = clock.newTimer([&] { seen.append(clock.nowMs()); });
    timer->start(interval);
    for (qint64 step : steps) {
        clock.advance(step);
    }
    QCOMPARE(seen, firedAt);
    qint64 total = 0;
    for (qint64 step : steps) {
        total += step;
    }
    // The clock ends at the sum of the steps however many timeouts fired on the way: 350 after the
    // three at 100, 200 and 300.
    QCOMPARE(clock.nowMs(), total);
    QVERIFY(timer->isActive());
}

void TestClock::timeoutsInTimeOrder()
{
    FakeClock clock;
    QStringList seen;
    auto a = clock.newTimer([&] { seen << QStringLiteral("a%1").arg(clock.nowMs()); });
    auto b = clock.newTimer([&] { seen << QStringLiteral("b%1").arg(clock.nowMs()); });
    a->start(100);
    b->start(150);
    clock.advance(300);
    // At 300 both are due: b was scheduled for it at 150, a only at 200.
    QCOMPARE(seen, (QStringList{"a100", "b150", "a200", "b300", "a300"}));
}

void TestClock::restartCountsFromNow()
{
    FakeClock clock;
    QList<qint64> seen;
    auto timer = clock.newTimer([&] { seen.append(clock.nowMs()); });
    timer->start(100);
    clock.advance(80);
    timer->start(100); // as QTimer::start: from now, not from the first start
    // Runs from 80 to 230. The restarted timer is due at 180 and then at 280, so it fires once;
    // counted from the first start it would be due at 100 and 200.
    clock.advance(150);
    QCOMPARE(seen, QList<qint64>{180});
    timer->stop();
    QVERIFY(!timer->isActive());
    QCOMPARE(clock.activeTimers(), 0);
    clock.advance(1000);
    QCOMPARE(seen.size(), 1);
}

void TestClock::callbackStopsOrRestartsItsTimer()
{
    FakeClock clock;
    QList<qint64> seen;
    std::unique_ptr<core::IntervalTimer> timer;
    timer = clock.newTimer([&] {
        seen.append(clock.nowMs());
        if (seen.size() == 1) {
            timer->start(30); // a new interval from the time it fired
        } else if (seen.size() == 3) {
            timer->stop();
        }
    });
    timer->start(100);
    // At 100 the interval becomes 30, at 130 the callback changes nothing and the timer repeats,
    // at 160 it stops. The rest of the 1000 ms brings no timeout.
    clock.advance(1000);
    QCOMPARE(seen, (QList<qint64>{100, 130, 160}));
    QCOMPARE(timer->interval(), 30);
    QVERIFY(!timer->isActive());
}

void TestClock::callbackStopsAnotherDueAtTheSameTime()
{
    FakeClock clock;
    QStringList seen;
    std::unique_ptr<core::IntervalTimer> first, second;
    first = clock.newTimer([&] {
        seen << QStringLiteral("first");
        second->stop();
    });
    second = clock.newTimer([&] { seen << QStringLiteral("second"); });
    // Started first, so it goes first when both are due at 50, and its callback stops the other
    // before that one's turn. It then repeats alone at 100, 150 and 200.
    first->start(50);
    second->start(50);
    clock.advance(200);
    QCOMPARE(seen, (QStringList{"first", "first", "first", "first"}));
}

void TestClock::callbackDestroysItsTimer()
{
    FakeClock clock;
    int fired = 0;
    std::unique_ptr<core::IntervalTimer> timer;
    timer = clock.newTimer([&] {
        ++fired;
        timer.reset();
    });
    timer->start(10);
    clock.advance(100);
    QCOMPARE(fired, 1);
    QVERIFY(!timer);
    // The clock must drop a destroyed timer as well, or a later step could call into freed memory.
    QCOMPARE(clock.activeTimers(), 0);
}

void TestClock::timerStartedInCallbackFiresInTheSameStep()
{
    FakeClock clock;
    QStringList seen;
    std::unique_ptr<core::IntervalTimer> early, late;
    early = clock.newTimer([&] {
        seen << QStringLiteral("early%1").arg(clock.nowMs());
        // Without this, early would be due again at 100 and add to the list.
        early->stop();
        late = clock.newTimer([&] { seen << QStringLiteral("late%1").arg(clock.nowMs()); });
        // Counts from 50, the time of this callback, not from the end of the step: due at 75 and
        // again at 100, which still belongs to the step.
        late->start(25);
    });
    early->start(50);
    clock.advance(100);
    QCOMPARE(seen, (QStringList{"early50", "late75", "late100"}));
}

QTEST_GUILESS_MAIN(TestClock)
#include "test_clock.moc"
