/*
 * Holds the shared values in one static object, which resetState overwrites in place, so
 * references to it stay valid.
 */
#include "core/ProgramState.h"

namespace core::init {

ProgramState& state()
{
    static ProgramState s;
    return s;
}

QString programTitle()
{
    return QStringLiteral("tolvane");
}

QString programRevision()
{
    return QStringLiteral(TOLVANE_VERSION).section(QLatin1Char('.'), 3, 3);
}

void resetState()
{
    state() = ProgramState{};
}

} // namespace core::init
