// The gate NON-ET (NAND): two normally-closed switches side by side.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace NAND {

using namespace pages;

std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "NAND",
        .name = "NON-ET",
        .dy = 0,
        .title = {"Label13", "Fonction NON-ET  ou fonction NAND : ", 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesSideBySide,
        .circuitSpoken = "Interrupteurs S1 et S2 à contact à ouverture, en parallèle",
        .pictures = {
            {":/pictures/nc_123x171.bmp", "image3.bmp", "image4.bmp"},
            {":/pictures/nc_123x171.bmp", "image3.bmp", "image4.bmp"},
        },
        .resetLamp = "Lampe1.bmp",
        .onActuation = {{{When::OtherActuated, "Lampe0.bmp"}}},
        .onRelease = {{{When::Always, "Lampe1.bmp"}}},
        .states = {&EtatS1, &EtatS2},
        .cancelResets = false,
        .truthBox = {688, 240, 209, 257},
        .expected = {"1", "1", "1", "0"},
        .symbolBox = {688, 16, 209, 217},
        .symbolCaption = "Symbole graphique :",
        .symbolPicture = ":/pictures/symbol_NAND.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::And, .negated = true},
        .symbolSpoken = "signe &, négation en sortie",
        .symbolTexts = {
            pinS1(),
            pinL(),
            {"Label11", " L = S1 . S2", 8, 160, 19, true, Ink::Fuchsia},
            pinS2(),
            {"Label14", " L = S1 + S2", 8, 192, 19, true, Ink::Fuchsia, true},
            // The long bar stands where it does on NOR: over "S1 + S2", which
            // this page's second line sets where NOR's first line does. It
            // is the wider of the two, so the bar covers all of "S1 . S2".
            {"Label15", "______", 48, 136, 19, true, Ink::Fuchsia, true, "Label14", 5, 7},
            {"Label16", "__", 48, 168, 19, true, Ink::Fuchsia, true, "Label14", 5, 2},
            {"Label17", "__", 96, 168, 19, true, Ink::Fuchsia, true, "Label14", 10, 2},
        },
        .equations = {
            {"Label11", "L égale non (S1 et S2)"},
            {"Label14", "L égale non S1 ou non S2"},
        },
    };
    return gate;
}

} // namespace NAND
