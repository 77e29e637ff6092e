/*
 * Keeps one handler for each start, at the same index as in starts, and calls it when the test
 * ends that program or, for a planned failure, from the event loop.
 */
#include "support/FakeLauncher.h"

#include <QTest>

#include <algorithm>
#include <utility>

using tagprint::ProgramEnd;

void FakeLauncher::start(const tagprint::ProgramStart& what, EndHandler onEnd)
{
    starts.append(what);
    if (m_failures.isEmpty()) {
        m_running.append(std::move(onEnd));
        return;
    }
    // The empty handler keeps the indexes of both lists in step.
    m_running.append(nullptr);
    const ProgramEnd failed{ProgramEnd::How::NotStarted, 0, m_failures.takeFirst()};
    QMetaObject::invokeMethod(
        &m_context, [onEnd, failed] { onEnd(failed); }, Qt::QueuedConnection);
}

void FakeLauncher::end(int index, int exitCode)
{
    finish(index, {ProgramEnd::How::Exited, exitCode, QString()});
}

void FakeLauncher::crash(int index)
{
    finish(index, {ProgramEnd::How::Crashed, 9, QString()});
}

bool FakeLauncher::isRunning(int index) const
{
    return index >= 0 && index < m_running.size() && m_running.at(index);
}

int FakeLauncher::runningCount() const
{
    return int(std::count_if(m_running.begin(), m_running.end(),
                             [](const EndHandler& handler) { return bool(handler); }));
}

void FakeLauncher::finish(int index, const ProgramEnd& end)
{
    if (!isRunning(index)) {
        QTest::qFail("FakeLauncher: that program is not running", __FILE__, __LINE__);
        return;
    }
    // Taken out before the call, so the program no longer counts as running inside its handler,
    // which may start another and make the list grow.
    const EndHandler onEnd = std::exchange(m_running[index], nullptr);
    onEnd(end);
}
