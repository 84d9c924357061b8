// The gate OUX (XOR): two double contacts, the loop closed when exactly one switch is actuated.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace OUX {

using namespace pages;

std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "OUX",
        .name = "OUX",
        .dy = 0,
        .title = {"Label13", "Fonction OUX ou fonction XOR :", 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesCrossed,
        .circuitSpoken = "Interrupteurs S1 et S2 à double contact, en deux branches en parallèle : contact à fermeture de S1 et à ouverture de S2, contact à ouverture de S1 et à fermeture de S2",
        .pictures = {
            {":/pictures/double_s1.bmp", "image5.bmp", "image6.bmp"},
            {":/pictures/double_s2.bmp", "image7.bmp", "image8.bmp"},
        },
        .resetLamp = "Lampe0.bmp",
        .onActuation = {{{When::Always, "Lampe0.bmp"}, {When::OtherAtRest, "Lampe1.bmp"}}},
        .onRelease = {{{When::Always, "Lampe0.bmp"}, {When::OtherActuated, "Lampe1.bmp"}}},
        .states = {&EtatS1, &EtatS2},
        .cancelResets = false,
        .truthBox = {688, 240, 209, 257},
        .expected = {"0", "1", "1", "0"},
        .symbolBox = {688, 16, 209, 217},
        .symbolCaption = "Symbole et équation :",
        .symbolPicture = ":/pictures/symbol_OUX.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::ExactlyOne, .negated = false},
        .symbolSpoken = "signe =1",
        .symbolTexts = {
            pinS1(),
            pinL(),
            {"Label11", " L = S1 + S2", 8, 160, 19, true, Ink::Fuchsia},
            pinS2(),
            {"Label14", " L = S1.S2 + S1.S2", 8, 192, 19, true, Ink::Fuchsia, true},
            {"Label16", "__", 80, 168, 19, true, Ink::Fuchsia, true, "Label14", 8, 2},
            {"Label17", "__", 128, 168, 19, true, Ink::Fuchsia, true, "Label14", 13, 2},
            {"Label15", "O", 72, 152, 32, false, Ink::Fuchsia, true, "Label11", 8, 1},
        },
        .equations = {
            {"Label11", "L égale S1 ou exclusif S2"},
            {"Label14", "L égale S1 et non S2, ou non S1 et S2"},
        },
    };
    return gate;
}

} // namespace OUX
