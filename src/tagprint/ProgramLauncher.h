#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace tagprint {

struct ProgramStart
{
    QString program; // the program file; a relative path is taken from the working folder
    QStringList arguments;
    // The child's whole environment, e.g. this one with QT_QPA_PLATFORM=xcb.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

struct ProgramEnd
{
    enum class How
    {
        NotStarted, // error says why
        Exited,     // exitCode is its exit status
        Crashed     // ended by a signal, whose number exitCode is
    };
    How how = How::NotStarted;
    int exitCode = 0;
    QString error; // in the program's words, naming the program file
};

// Starts outside programs (the label programs) with an argument list, never
// through a shell, and never waits for them. A started program gets no
// standard input, writes to this program's standard output and error, and
// keeps none of this program's other descriptors. For each start the
// handler is called exactly once, from the event loop and never from inside
// start(): when the program has ended, or when it could not be started.
class ProgramLauncher
{
public:
    using EndHandler = std::function<void(const ProgramEnd&)>;

    virtual ~ProgramLauncher() = default;
    virtual void start(const ProgramStart& what, EndHandler onEnd) = 0;
};

} // namespace tagprint
