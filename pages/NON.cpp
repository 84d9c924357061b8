// The gate NON (NOT): the lamp is lit while the one switch is at rest.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace NON {

using namespace pages;

// Still 0 before the first FormCreate, which reads as actuated. The table holds its address, so
// pages of this kind share one state.
std::uint8_t EtatS1 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "NON",
        //: The function's name: the selector button's caption, 19-px bold, at 96 dpi at most 65 px wide
        //: (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.
        .name = QT_TRANSLATE_NOOP("NON", "NON"),
        .dy = 0,
        //: The page's title, 16-px bold, at 45,4; at 96 dpi it must end before the page's right
        //: edge, 864 px further right. Screen readers name the page by it, without its colon.
        .title = {"Label11", QT_TRANSLATE_NOOP("NON", "Fonction NON ou fonction NOT :"), 45, 4, 16, true, Ink::Red},
        .circuit = &kSingleSwitch,
        //: What screen readers say of the page's circuit: its contacts and their wiring.
        .circuitSpoken = QT_TRANSLATE_NOOP("NON", "Interrupteur S1 à contact à ouverture, en série avec la lampe"),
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
        //: The symbol box's caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide,
        //: so that it ends 8 px before the box's right edge.
        .symbolCaption = QT_TRANSLATE_NOOP("NON", "Symbole graphique :"),
        .symbolPicture = ":/pictures/symbol_NON.bmp",
        .symbol = {.inputs = 1, .sign = pic::Sign::One, .negated = true},
        //: What screen readers say of the symbol: its qualifying sign and any negation.
        .symbolSpoken = QT_TRANSLATE_NOOP("NON", "signe 1, négation en sortie"),
        .symbolTexts = {
            {"Label8", "S1", 8, 64, 19, true, Ink::Fuchsia},
            {"Label9", "L", 176, 64, 19, true, Ink::Fuchsia},
            {"Label10", " L = S1", 8, 160, 19, true, Ink::Fuchsia},
            {"Label5", "__", 48, 136, 19, true, Ink::Fuchsia, false, "Label10", 5, 2},
        },
        .equations = {
            //: The equation line "L = S1" with a bar over S1, as screen readers read it.
            {"Label10", QT_TRANSLATE_NOOP("NON", "L égale non S1")},
        },
    };
    return gate;
}

} // namespace NON
