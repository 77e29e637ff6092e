#pragma once

#include <QString>

namespace labelprog {

// The CUPS default destination, as lp would use it.
class CupsQueue
{
public:
    struct Job
    {
        QString printer;
        int id = 0;
        // Set when the job was queued but will not print yet: the printer is
        // stopped or paused, so the tags wait in its queue.
        QString waiting;
    };

    // Queues the file on the default destination with that destination's
    // default options (its copy count among them) and returns at once; the
    // printer is not waited for. False when no job was queued: the print
    // server cannot be reached, there is no default printer, or it refused.
    static bool submitToDefault(const QString& file, const QString& title, Job* job,
                                QString* error);

    // True when the scheduler answers on its socket or port.
    static bool serverReachable();
    // The server as the operator would look for it (a socket path or a host).
    static QString serverName();
};

} // namespace labelprog
