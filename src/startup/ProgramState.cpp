/*
 * Holds the one program state; a reset assigns over it, so references stay valid.
 */
#include "startup/ProgramState.h"

namespace init {

ProgramState& state()
{
    static ProgramState s;
    return s;
}

void resetState()
{
    state() = ProgramState{};
}

} // namespace init
