#pragma once
// What makes one gate page differ from another, as data: the circuit's wires
// and switches, the pictures each switch and the lamp read, how the lamp
// follows the switches, the truth table's answers and the symbol box.
// One page implementation (TGatePage) builds and runs any of them.
//
// The words a learner reads or hears (the kind's name, its title, the
// symbol box's caption and what screen readers say) are French, each marked
// for translation in the context of its kind (QT_TRANSLATE_NOOP("ET", ...)
// in the unit pages/ET.cpp), and translated as the page is built. The
// notation (the equation lines with their bars and ring, the pins S1, S2
// and L) is the same in every language and stays as it is: a bar is placed
// over characters of its line.

#include "picture/Symbols.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pages {

struct Rect {
    int left, top, width, height;
};

// The colours that the pages' texts use.
enum class Ink { WindowText, Red, Blue, Fuchsia };

// A wire strip: a 1-px wire or a thicker black block.
struct Strip {
    const char* name;
    Rect at;
};

// A label. With `over` set it is a negation bar or the ring of a circled plus,
// placed by the face's advances over `count` characters from `first` of the
// label `over`: a bar (a text of underscores) spans exactly those characters,
// at its own top; the ring, over one character, is centred on it both ways.
struct Text {
    const char* name;
    const char* text; // UTF-8: a title is translated, the symbol box's notation is not
    int left, top;
    int pixels;
    bool bold;
    Ink ink;
    bool transparent = false;
    const char* over = nullptr;
    int first = 0;
    int count = 0;
};

struct Switch {
    const char* caption;
    Rect at;
};

// The circuit between the source and the lamp: what differs between pages
// that wire their switches differently.
struct Circuit {
    std::vector<Strip> strips;
    std::vector<Switch> switches; // S1, then S2 on two-input pages
};

// One switch's pictures: the built-in one (a Qt resource) and the two files.
struct SwitchPictures {
    const char* builtIn;
    const char* atRest;
    const char* actuated;
};

// One possible lamp read after a switch has moved, tested against the other
// switch's state as it is then.
enum class When { Never, Always, OtherActuated, OtherAtRest };
struct LampRead {
    When when = When::Never;
    const char* file = nullptr;
};
using LampStep = std::array<LampRead, 2>; // taken in order

// The switch states of one gate kind: 1 = at rest, 0 = actuated.
struct SwitchStates {
    std::uint8_t* s1;
    std::uint8_t* s2; // null on one-input kinds
};

// A label read aloud as something other than its text: an equation line,
// whose bars and ring are drawing and are not read.
struct SpokenText {
    const char* label; // the label's name
    const char* spoken; // translated
};

struct GateTable {
    const char* kind;  // "OUI" ... "OUX", and the context its texts are translated in
    const char* name;  // the kind as its selector button shows it: "NON-ET" for NAND (translated)
    int dy;            // how much lower than usual the page's controls lie
    Text title;
    const Circuit* circuit;
    const char* circuitSpoken; // the contacts and their wiring, as read aloud (translated)
    std::vector<SwitchPictures> pictures; // one per switch
    const char* resetLamp;
    LampStep onActuation;
    LampStep onRelease;
    SwitchStates states;
    bool cancelResets; // the cancel button resets the page before hiding it
    Rect truthBox;
    std::vector<const char*> expected; // one answer per truth-table row
    Rect symbolBox;
    const char* symbolCaption; // translated
    const char* symbolPicture; // a Qt resource
    pic::Symbol symbol;        // what the symbol picture is drawn from, at any scale
    const char* symbolSpoken;  // the qualifying sign and any negation, as read aloud (translated)
    std::vector<Text> symbolTexts; // in stacking order, the first at the bottom
    std::vector<SpokenText> equations; // each equation line as it is read aloud
};

} // namespace pages
