// The gate ET (AND): two normally-open switches in series.

#include "pages/Gates.h"

#include "pages/Circuits.h"

namespace ET {

using namespace pages;

// Both switch states live outside the page, which reaches them through the pointers in
// gate.states: a reset writes 1 to each, and a click flips one and reads the other.
std::uint8_t EtatS1 = 0;
std::uint8_t EtatS2 = 0;

const GateTable& table()
{
    static const GateTable gate = {
        .kind = "ET",
        //: The function's name: the selector button's caption, 19-px bold, at 96 dpi at most 65 px wide
        //: (4 px clear of each edge of the 73-px button); screen readers name the symbol by it too.
        .name = QT_TRANSLATE_NOOP("ET", "ET"),
        .dy = 0,
        //: The page's title, 16-px bold, at 45,4; at 96 dpi it must end before the page's right
        //: edge, 864 px further right. Screen readers name the page by it, without its colon.
        .title = {"Label13", QT_TRANSLATE_NOOP("ET", "Fonction ET ou fonction AND :"), 45, 4, 16, true, Ink::Red},
        .circuit = &kSwitchesInSeries,
        //: What screen readers say of the page's circuit: its contacts and their wiring.
        .circuitSpoken = QT_TRANSLATE_NOOP("ET", "Interrupteurs S1 et S2 à contact à fermeture, en série"),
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
        //: The symbol box's caption, 13-px bold, 8 px into the box: at 96 dpi at most 193 px wide,
        //: so that it ends 8 px before the box's right edge.
        .symbolCaption = QT_TRANSLATE_NOOP("ET", "Symbole graphique :"),
        .symbolPicture = ":/pictures/symbol_ET.bmp",
        .symbol = {.inputs = 2, .sign = pic::Sign::And, .negated = false},
        //: What screen readers say of the symbol: its qualifying sign and any negation.
        .symbolSpoken = QT_TRANSLATE_NOOP("ET", "signe &"),
        .symbolTexts = {
            pinS1(),
            pinL(),
            {"Label11", " L = S1 . S2", 8, 160, 19, true, Ink::Fuchsia},
            pinS2(),
        },
        .equations = {
            //: The equation line "L = S1 . S2", as screen readers read it.
            {"Label11", QT_TRANSLATE_NOOP("ET", "L égale S1 et S2")},
        },
    };
    return gate;
}

} // namespace ET
