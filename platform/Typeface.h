#pragma once
// The face every text of the program is drawn in. It ships inside the program
// (Liberation Sans 2.1.5, Regular and Bold, under the SIL Open Font Licence,
// see fonts/LICENSE), so that the windows look the same whatever fonts and
// font settings the desktop has.

#include <QString>

namespace plat {

// The shipped face's family, as Qt knows it once the face is installed.
QString shippedFamily();

// Starts reading the desktop's font configuration on a worker thread, so
// that it overlaps with QApplication's construction: TApplication calls it
// just before its QApplication is made; later calls do nothing.
// installTypeface takes the result, or reads it itself when nothing was
// started.
void prepareTypeface();

// Installs the shipped face, once, before anything lays out or draws text:
// the desktop's copies of the family and any face named "MS Sans Serif" are
// kept out of the program's font list, the shipped files are registered as
// application fonts, and "MS Sans Serif" is mapped to them alone. Rendering
// settings that the desktop's font configuration would otherwise give the
// face (antialiasing, hinting, the autohinter, subpixel order, LCD filter) are
// overruled by the program's own, after the desktop's. Returns whether both
// files are registered.
bool installTypeface();

// The shipped Regular face's vertical metrics as the platform's text layout
// takes them (the OS/2 table's Windows ascender and descender), in font
// units, and its units per em.
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    int unitsPerEm = 0;
};
FaceMetrics shippedFaceMetrics();

} // namespace plat
