// The gate ET (AND): two normally-open switches in series.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace ET {

using namespace pages;

std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "ET",
        .name = "ET",
        .dy = 0,
        .title = {"Label13", "Fonction ET ou fonction AND :", 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesInSeries,
        .circuitSpoken = "Interrupteurs S1 et S2 à contact à fermeture, en série",
        .pictures = {
            {":/pictures/no_102x167.bmp", "image1.bmp", "image2.bmp"},
            {":/pictures/no_123x165.bmp", "image1.bmp", "image2.bmp"},
        },
        .resetLamp = "Lampe0.bmp",
        .onActuation = {{{When::OtherActuated, "Lampe1.bmp"}}},
        .onRelease = {{{When::Always, "Lampe0.bmp"}}},
        .states = {&EtatS1, &EtatS2},
        .cancelResets = false,
        .truthBox = {688, 240, 209, 257},
        .expected = {"0", "0", "0", "1"},
        .symbolBox = {688, 40, 209, 193},
        .symbolCaption = "Symbole graphique :",
        .symbolPicture = ":/pictures/symbol_ET.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::And, .negated = false},
        .symbolSpoken = "signe &",
        .symbolTexts = {
            pinS1(),
            pinL(),
            {"Label11", " L = S1 . S2", 8, 160, 19, true, Ink::Fuchsia},
            pinS2(),
        },
        .equations = {
            {"Label11", "L égale S1 et S2"},
        },
    };
    return gate;
}

} // namespace ET
