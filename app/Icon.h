#pragma once
// The program's icon, drawn by the program: the OUX symbol in red with a grey
// shadow, 32×32 on a transparent background, and at the icon theme's other
// sizes and Windows' (20 and 40 px for 125 %). The picture generator writes
// pictures/verlanor.png, verlanor.ico and icons/ from this same drawing, and
// the window offers the theme's sizes to the desktop, which takes the one
// its scale wants.

#include <QImage>
#include <QList>

namespace app {

QImage drawIcon(int size = 32);       // Format_ARGB32; size one of iconSizes() or windowsIconSizes()
const QList<int>& iconSizes();        // the icon theme's, 16 to 256 px, 32 among them
const QList<int>& windowsIconSizes(); // those of Windows' icon file, 16 to 256 px

} // namespace app
