// The gate OUI (YES): the lamp follows the one switch.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace OUI {

using namespace pages;

// The only state of this kind; there is no EtatS2, and the table's s2 is null.
std::uint8_t EtatS1 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "OUI",
        //: The function's name: the selector button's caption, 19-px bold, at 96 dpi at most 65 px wide
        //: (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.
        .name = QT_TRANSLATE_NOOP("OUI", "OUI"),
        .dy = 4,
        //: The page's title, 16-px bold, at 45,8; at 96 dpi it must end before the page's right
        //: edge, 864 px further right. Screen readers name the page by it, without its colon.
        .title = {"Label5", QT_TRANSLATE_NOOP("OUI", "Fonction OUI ou fonction YES :"), 45, 4, 16, true, Ink::Red},
        .circuit = &kSingleSwitch,
        //: What screen readers say of the page's circuit: its contacts and their wiring.
        .circuitSpoken = QT_TRANSLATE_NOOP("OUI", "Interrupteur S1 à contact à fermeture, en série avec la lampe"),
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
        //: The symbol box's caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide,
        //: so that it ends 8 px before the box's right edge.
        .symbolCaption = QT_TRANSLATE_NOOP("OUI", "Symbole graphique :"),
        .symbolPicture = ":/pictures/symbol_OUI.bmp",
        .symbol = {.inputs = 1, .sign = pic::Sign::One, .negated = false},
        //: What screen readers say of the symbol: its qualifying sign and any negation.
        .symbolSpoken = QT_TRANSLATE_NOOP("OUI", "signe 1"),
        .symbolTexts = {
            {"Label8", "S1", 8, 64, 19, true, Ink::Fuchsia},
            {"Label9", "L", 176, 64, 19, true, Ink::Fuchsia},
            {"Label10", " L = S1", 8, 160, 19, true, Ink::Fuchsia},
        },
        .equations = {
            //: The equation line "L = S1", as screen readers read it.
            {"Label10", QT_TRANSLATE_NOOP("OUI", "L égale S1")},
        },
    };
    return gate;
}

} // namespace OUI
