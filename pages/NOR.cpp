// The gate NON-OU (NOR): two normally-closed switches in series.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace NOR {

using namespace pages;

// At rest is 1 here, the opposite of a logic input: an actuated switch counts as S1 = 1 in the
// equations.
std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "NOR",
        //: The function's name: the selector button's caption, 19-px bold, at 96 dpi at most 81 px wide
        //: (4 px clear of each edge of the 89-px button); screen readers name the symbol by it too.
        .name = QT_TRANSLATE_NOOP("NOR", "NON-OU"),
        .dy = 0,
        //: The page's title, 16-px bold, at 45,4; at 96 dpi it must end before the symbol box, 643
        //: px further right. Screen readers name the page by it, without its colon.
        .title = {"Label13", QT_TRANSLATE_NOOP("NOR", "Fonction NON-OU ou fonction NOR :"), 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesInSeries,
        //: What screen readers say of the page's circuit: its contacts and their wiring.
        .circuitSpoken = QT_TRANSLATE_NOOP("NOR", "Interrupteurs S1 et S2 à contact à ouverture, en série"),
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
        //: The symbol box's caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide,
        //: so that it ends 8 px before the box's right edge.
        .symbolCaption = QT_TRANSLATE_NOOP("NOR", "Symbole graphique :"),
        .symbolPicture = ":/pictures/symbol_NOR.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::AtLeastOne, .negated = true},
        //: What screen readers say of the symbol: its qualifying sign and any negation.
        .symbolSpoken = QT_TRANSLATE_NOOP("NOR", "signe ≥1, négation en sortie"),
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
            //: The equation line "L = S1 + S2" under one bar over "S1 + S2", as screen readers read
            //: it.
            {"Label11", QT_TRANSLATE_NOOP("NOR", "L égale non (S1 ou S2)")},
            //: The equation line "L = S1 . S2" with a bar over each of S1 and S2, as screen readers
            //: read it.
            {"Label14", QT_TRANSLATE_NOOP("NOR", "L égale non S1 et non S2")},
        },
    };
    return gate;
}

} // namespace NOR
