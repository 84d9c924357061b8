// The gate OUI (YES): the lamp follows the one switch.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace OUI {

using namespace pages;

std::uint8_t EtatS1 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "OUI",
        .name = "OUI",
        .dy = 4,
        .title = {"Label5", "Fonction OUI ou fonction YES :", 45, 4, 16, true, Ink::Red},
        .circuit = &kSingleSwitch,
        .circuitSpoken = "Interrupteur S1 à contact à fermeture, en série avec la lampe",
        .pictures = {
            {":/pictures/no_102x167.bmp", "image1.bmp", "image2.bmp"},
        },
        .resetLamp = "Lampe0.bmp",
        .onActuation = {{{When::Always, "Lampe1.bmp"}}},
        .onRelease = {{{When::Always, "Lampe0.bmp"}}},
        .states = {&EtatS1, nullptr},
        .cancelResets = true,
        .truthBox = {592, 244, 209, 257},
        .expected = {"0", "1"},
        .symbolBox = {592, 44, 209, 193},
        .symbolCaption = "Symbole graphique :",
        .symbolPicture = ":/pictures/symbol_OUI.bmp",
        .symbol = {.inputs = 1, .sign = pic::Sign::One, .negated = false},
        .symbolSpoken = "signe 1",
        .symbolTexts = {
            {"Label8", "S1", 8, 64, 19, true, Ink::Fuchsia},
            {"Label9", "L", 176, 64, 19, true, Ink::Fuchsia},
            {"Label10", " L = S1", 8, 160, 19, true, Ink::Fuchsia},
        },
        .equations = {
            {"Label10", "L égale S1"},
        },
    };
    return gate;
}

} // namespace OUI
