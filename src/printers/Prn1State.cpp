/*
 * Holds one Prn1State for the whole process, built on first use.
 */
#include "printers/Prn1State.h"

namespace printers::prn1 {

Prn1State& state()
{
    static Prn1State s;
    return s;
}

void resetState()
{
    state() = Prn1State();
}

} // namespace printers::prn1
