#pragma once

#include "tagprint/ProgramLauncher.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Records every start and runs nothing. A start the test told to fail reports
// NotStarted from the event loop, as the real launcher does; a started
// program runs until the test ends it, and its handler runs inside end().
class FakeLauncher : public tagprint::ProgramLauncher
{
public:
    QList<tagprint::ProgramStart> starts; // every start, failed ones too

    // The next start fails with this text.
    void failNextStart(const QString& error) { m_failures.append(error); }
    // Ends the program of starts[index] with the exit code given, or by a signal.
    void end(int index, int exitCode);
    void crash(int index);
    bool isRunning(int index) const;
    int runningCount() const;

    void start(const tagprint::ProgramStart& what, EndHandler onEnd) override;

private:
    void finish(int index, const tagprint::ProgramEnd& end);

    QList<EndHandler> m_running; // by start; empty once ended or failed
    QStringList m_failures;
    QObject m_context; // of the queued failure reports
};
