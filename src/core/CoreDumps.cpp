#include "core/CoreDumps.h"

#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace core {

bool disableCoreDumps(QString* why)
{
    QStringList failed;
    // First the flag, then the limit: once the limit shows zero from
    // outside, the flag is already off.
    if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
        failed << QStringLiteral("PR_SET_DUMPABLE: ") +
                      QString::fromLocal8Bit(std::strerror(errno));
    }
    const struct rlimit none = {0, 0};
    if (::setrlimit(RLIMIT_CORE, &none) != 0) {
        failed << QStringLiteral("RLIMIT_CORE: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!failed.isEmpty() && why) {
        *why = failed.join(QStringLiteral("; "));
    }
    return failed.isEmpty();
}

} // namespace core
