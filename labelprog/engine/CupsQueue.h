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
    };

    // Queues the file on the default destination with that destination's
    // default options (its copy count among them) and returns at once; the
    // printer is not waited for.
    static bool submitToDefault(const QString& file, const QString& title, Job* job,
                                QString* error);
};

} // namespace labelprog
