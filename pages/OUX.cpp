// The gate OUX (XOR): two double contacts, the loop closed when exactly one switch is actuated.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace OUX {

using namespace pages;

// A lamp step for one switch is tested against the other's state, so both must be current when it
// runs.
std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "OUX",
        //: The function's name: the selector button's caption, 19-px bold, at 96 dpi at most 65 px wide
        //: (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.
        .name = QT_TRANSLATE_NOOP("OUX", "OUX"),
        .dy = 0,
        //: The page's title, 16-px bold, at 45,4; at 96 dpi it must end before the symbol box, 643
        //: px further right. Screen readers name the page by it, without its colon.
        .title = {"Label13", QT_TRANSLATE_NOOP("OUX", "Fonction OUX ou fonction XOR :"), 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesCrossed,
        //: What screen readers say of the page's circuit: its contacts and their wiring.
        .circuitSpoken = QT_TRANSLATE_NOOP("OUX", "Interrupteurs S1 et S2 à double contact, en deux branches en parallèle : contact à fermeture de S1 et à ouverture de S2, contact à ouverture de S1 et à fermeture de S2"),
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
        //: The symbol box's caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide,
        //: so that it ends 8 px before the box's right edge.
        .symbolCaption = QT_TRANSLATE_NOOP("OUX", "Symbole et équation :"),
        .symbolPicture = ":/pictures/symbol_OUX.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::ExactlyOne, .negated = false},
        //: What screen readers say of the symbol: its qualifying sign and any negation.
        .symbolSpoken = QT_TRANSLATE_NOOP("OUX", "signe =1"),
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
            //: The equation line "L = S1 + S2" with its plus in a ring, as screen readers read it.
            {"Label11", QT_TRANSLATE_NOOP("OUX", "L égale S1 ou exclusif S2")},
            //: The equation line "L = S1.S2 + S1.S2" with a bar over the first S2 and the second
            //: S1, as screen readers read it.
            {"Label14", QT_TRANSLATE_NOOP("OUX", "L égale S1 et non S2, ou non S1 et S2")},
        },
    };
    return gate;
}

} // namespace OUX
