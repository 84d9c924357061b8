// The gate OU (OR): two normally-open switches side by side.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace OU {

using namespace pages;

// The table below stores the addresses of both states, so whoever holds the table works on these
// same variables. They start at 0, which reads as actuated until a reset sets them.
std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

// The table is built on the first call, and later calls return a reference to that same object.
const GateTable& table()
{
    // Releasing one switch darkens the lamp only if the other is at rest: with both actuated,
    // letting go of S1 leaves it lit through S2.
    static const GateTable gate = {
        .kind = "OU",
        .name = "OU",
        .dy = 0,
        .title = {"Label13", "Fonction OU ou fonction OR :", 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesSideBySide,
        .circuitSpoken = "Interrupteurs S1 et S2 à contact à fermeture, en parallèle",
        .pictures = {
            {":/pictures/no_102x167.bmp", "image1.bmp", "image2.bmp"},
            {":/pictures/no_123x165.bmp", "image1.bmp", "image2.bmp"},
        },
        .resetLamp = "Lampe0.bmp",
        .onActuation = {{{When::Always, "Lampe1.bmp"}}},
        .onRelease = {{{When::OtherAtRest, "Lampe0.bmp"}}},
        .states = {&EtatS1, &EtatS2},
        .cancelResets = false,
        .truthBox = {688, 240, 209, 257},
        .expected = {"0", "1", "1", "1"},
        .symbolBox = {688, 40, 209, 193},
        .symbolCaption = "Symbole graphique :",
        .symbolPicture = ":/pictures/symbol_OU.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::AtLeastOne, .negated = false},
        .symbolSpoken = "signe ≥1",
        .symbolTexts = {
            pinS1(),
            pinL(),
            {"Label11", " L = S1 + S2", 8, 160, 19, true, Ink::Fuchsia},
            pinS2(),
        },
        .equations = {
            {"Label11", "L égale S1 ou S2"},
        },
    };
    return gate;
}

} // namespace OU
