#pragma once
// The circuits that several gate kinds share: the same switches and wires,
// with other contacts in the switches.

#include "pages/GateTable.h"

namespace pages {

extern const Circuit kSingleSwitch;     // OUI, NON: one switch in the loop
extern const Circuit kSwitchesInSeries; // ET, NOR: S1 directly on S2
extern const Circuit kSwitchesSideBySide; // OU, NAND: two branches in parallel
extern const Circuit kSwitchesCrossed;  // OUX: S1 directly on S2, two paths across both (x 488 and x 592)

// The pin labels of a two-input symbol box, in stacking order around the
// first equation line.
Text pinS1();
Text pinS2();
Text pinL();

} // namespace pages
