#pragma once
// The gate kinds, in the order of the selector bar: the one list that the
// main window, its tests and its benchmarks go through, and from which the
// build takes each kind's unit (pages/<kind>.cpp) and symbol picture
// (pictures/builtin/symbol_<kind>.bmp). Adding a kind is its unit, its
// pictures and one line here.
//
//   X(kind, inputs, selector left, selector width, blue caption, tab place)
//
// kind         the unit's namespace, the page class TFonc_<kind>, the page
//              reference Fonc_<kind>, the selector button and <kind>Click;
// inputs       1 (EtatS1) or 2 (EtatS1 and EtatS2);
// selector     the button's left and width in the selector bar, and whether
//              its caption is blue or in the window-text colour;
// tab place    where the Tab key visits the button; "Quitter" has place 5.
//
// The pages are built in this order too. The build reads the kind names from
// the lines of the macro below, one entry a line, and stops at a line it
// cannot read, naming it.
#define VERLANOR_GATE_KINDS(X) \
    X(OUI, 1, 16, 73, true, 0) \
    X(NON, 1, 96, 73, true, 1) \
    X(ET, 2, 176, 73, true, 2) \
    X(OU, 2, 256, 73, true, 3) \
    X(NAND, 2, 336, 89, false, 6) \
    X(NOR, 2, 432, 89, false, 7) \
    X(OUX, 2, 528, 73, true, 4)
