#pragma once
// The program's icon, drawn by the program: the OUX symbol in red with a grey
// shadow, 32×32 on a transparent background. The picture generator writes
// pictures/verlanor.png and verlanor.ico from this same drawing.

#include <QImage>

namespace app {

QImage drawIcon(); // Format_ARGB32

} // namespace app
