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
        //: The function's name: the selector button's caption, 19-px bold, at 96 dpi at most 81 px wide
        //: (4 px clear of each edge of the 89-px button); screen readers name the symbol by it too.
        .name = QT_TRANSLATE_NOOP("NAND", "NON-ET"),
        .dy = 0,
        //: The page's title, 16-px bold, at 45,4; at 96 dpi it must end before the symbol box, 643
        //: px further right. Screen readers name the page by it, without its colon.
        .title = {"Label13", QT_TRANSLATE_NOOP("NAND", "Fonction NON-ET  ou fonction NAND : "), 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesSideBySide,
        //: What screen readers say of the page's circuit: its contacts and their wiring.
        .circuitSpoken = QT_TRANSLATE_NOOP("NAND", "Interrupteurs S1 et S2 à contact à ouverture, en parallèle"),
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
        //: The symbol box's caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide,
        //: so that it ends 8 px before the box's right edge.
        .symbolCaption = QT_TRANSLATE_NOOP("NAND", "Symbole graphique :"),
        .symbolPicture = ":/pictures/symbol_NAND.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::And, .negated = true},
        //: What screen readers say of the symbol: its qualifying sign and any negation.
        .symbolSpoken = QT_TRANSLATE_NOOP("NAND", "signe &, négation en sortie"),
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
            //: The equation line "L = S1 . S2" under one bar over "S1 . S2", as screen readers read
            //: it.
            {"Label11", QT_TRANSLATE_NOOP("NAND", "L égale non (S1 et S2)")},
            //: The equation line "L = S1 + S2" with a bar over each of S1 and S2, as screen readers
            //: read it.
            {"Label14", QT_TRANSLATE_NOOP("NAND", "L égale non S1 ou non S2")},
        },
    };
    return gate;
}

} // namespace NAND
