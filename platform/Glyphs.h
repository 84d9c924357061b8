#pragma once
// The stock pictures of the OK and cancel buttons, drawn by the program:
// 18×18 at 96 dpi, drawn at the controls' scale, on a transparent ground,
// with a greyed twin for a disabled button.

#include <QImage>

namespace plat {

QImage okGlyph(bool enabled = true);     // a green check mark
QImage cancelGlyph(bool enabled = true); // a red diagonal cross

} // namespace plat
