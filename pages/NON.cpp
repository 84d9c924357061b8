// The gate NON (NOT): the lamp is lit while the one switch is at rest.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace NON {

using namespace pages;

std::uint8_t EtatS1 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "NON",
        .name = "NON",
        .dy = 0,
        .title = {"Label11", "Fonction NON ou fonction NOT :", 45, 4, 16, true, Ink::Red},
        .circuit = &kSingleSwitch,
        .circuitSpoken = "Interrupteur S1 à contact à ouverture, en série avec la lampe",
        .pictures = {
            {":/pictures/nc_123x171.bmp", "image3.bmp", "image4.bmp"},
        },
        .resetLamp = "Lampe1.bmp",
        .onActuation = {{{When::Always, "Lampe0.bmp"}}},
        .onRelease = {{{When::Always, "Lampe1.bmp"}}},
        .states = {&EtatS1, nullptr},
        .cancelResets = true,
        .truthBox = {592, 240, 209, 257},
        .expected = {"1", "0"},
        .symbolBox = {592, 40, 209, 193},
        .symbolCaption = "Symbole graphique :",
        .symbolPicture = ":/pictures/symbol_NON.bmp",
        .symbol = {.inputs = 1, .sign = pic::Sign::One, .negated = true},
        .symbolSpoken = "signe 1, négation en sortie",
        .symbolTexts = {
            {"Label8", "S1", 8, 64, 19, true, Ink::Fuchsia},
            {"Label9", "L", 176, 64, 19, true, Ink::Fuchsia},
            {"Label10", " L = S1", 8, 160, 19, true, Ink::Fuchsia},
            {"Label5", "__", 48, 136, 19, true, Ink::Fuchsia, false, "Label10", 5, 2},
        },
        .equations = {
            {"Label10", "L égale non S1"},
        },
    };
    return gate;
}

} // namespace NON
