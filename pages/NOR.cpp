// The gate NON-OU (NOR): two normally-closed switches in series.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace NOR {

using namespace pages;

std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "NOR",
        .name = "NON-OU",
        .dy = 0,
        .title = {"Label13", "Fonction NON-OU ou fonction NOR :", 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesInSeries,
        .circuitSpoken = "Interrupteurs S1 et S2 à contact à ouverture, en série",
        .pictures = {
            {":/pictures/nc_123x171.bmp", "image3.bmp", "image4.bmp"},
            {":/pictures/nc_123x171.bmp", "image3.bmp", "image4.bmp"},
        },
        .resetLamp = "Lampe1.bmp",
        .onActuation = {{{When::Always, "Lampe0.bmp"}}},
        .onRelease = {{{When::OtherAtRest, "Lampe1.bmp"}}},
        .states = {&EtatS1, &EtatS2},
        .cancelResets = false,
        .truthBox = {688, 240, 209, 257},
        .expected = {"1", "0", "0", "0"},
        .symbolBox = {688, 16, 209, 217},
        .symbolCaption = "Symbole graphique :",
        .symbolPicture = ":/pictures/symbol_NOR.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::AtLeastOne, .negated = true},
        .symbolSpoken = "signe ≥1, négation en sortie",
        .symbolTexts = {
            pinS1(),
            pinL(),
            {"Label11", " L = S1 + S2", 8, 160, 19, true, Ink::Fuchsia},
            pinS2(),
            {"Label14", " L = S1 . S2", 8, 192, 19, true, Ink::Fuchsia, true},
            {"Label15", "______", 48, 136, 19, true, Ink::Fuchsia, true, "Label11", 5, 7},
            {"Label16", "__", 48, 168, 19, true, Ink::Fuchsia, true, "Label14", 5, 2},
            {"Label17", "__", 88, 168, 19, true, Ink::Fuchsia, true, "Label14", 10, 2},
        },
        .equations = {
            {"Label11", "L égale non (S1 ou S2)"},
            {"Label14", "L égale non S1 et non S2"},
        },
    };
    return gate;
}

} // namespace NOR
