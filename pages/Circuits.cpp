#include "pages/Circuits.h"

namespace pages {

const Circuit kSingleSwitch = {
    {
        {"Panel2", {384, 32, 1, 25}},   // drop from the top wire into S1
        {"Panel3", {48, 32, 337, 1}},   // top wire
        {"Panel14", {384, 216, 1, 273}}, // from S1 down to the bottom wire
        {"Panel15", {272, 488, 113, 1}}, // bottom wire from the right lamp contact
    },
    {{"  S1", {288, 56, 161, 161}}},
};

const Circuit kSwitchesInSeries = {
    {
        {"Panel3", {48, 32, 473, 1}},
        {"Panel5", {520, 32, 1, 25}},    // drop into S1
        {"Panel14", {520, 376, 1, 113}}, // from S2 down to the bottom wire
        {"Panel15", {272, 488, 249, 1}},
    },
    {{"S1", {424, 56, 161, 161}}, {"S2", {424, 216, 161, 161}}},
};

const Circuit kSwitchesSideBySide = {
    {
        {"Panel1", {264, 216, 1, 25}},   // S1 down to the join wire
        {"Panel2", {264, 32, 1, 25}},    // drop into S1
        {"Panel3", {48, 32, 473, 1}},
        {"Panel4", {264, 240, 257, 1}},  // join wire
        {"Panel5", {520, 32, 1, 25}},    // drop into S2
        {"Panel6", {520, 216, 1, 25}},   // S2 down to the join wire
        {"Panel14", {384, 240, 1, 249}}, // join wire down to the bottom wire
        {"Panel15", {272, 488, 113, 1}},
    },
    {{"  S1", {168, 56, 161, 161}}, {"  S2", {424, 56, 161, 161}}},
};

const Circuit kSwitchesCrossed = {
    {
        {"Panel1", {592, 32, 1, 25}},    // drop into S1 at x 592
        {"Panel2", {488, 376, 1, 113}},  // from S2 down to the bottom wire at x 488
        {"Panel3", {48, 32, 545, 1}},
        {"Panel5", {488, 32, 1, 25}},    // drop into S1 at x 488
        {"Panel14", {592, 376, 1, 113}}, // from S2 down to the bottom wire at x 592
        {"Panel15", {272, 488, 321, 1}},
    },
    {{"   S1", {392, 56, 249, 161}}, {"   S2", {392, 216, 249, 161}}},
};

Text pinS1() { return {"Label9", "S1", 8, 32, 19, true, Ink::Fuchsia}; }
Text pinS2() { return {"Label12", "S2", 8, 104, 19, true, Ink::Fuchsia}; }
Text pinL() { return {"Label10", "L", 176, 64, 19, true, Ink::Fuchsia}; }

} // namespace pages
