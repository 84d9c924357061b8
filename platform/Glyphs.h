#pragma once
// The stock pictures of the OK and cancel buttons, drawn by the program:
// 18×18 on a transparent ground, with a greyed twin for a disabled button.
// At a display's ratio they are drawn anew, round(18 × ratio) square, their
// strokes smoothed; at ratio 1 they are the 96-dpi pictures, unsmoothed.

#include "picture/Ratio.h"

#include <QImage>

namespace plat {

QImage okGlyph(bool enabled = true, pic::Ratio ratio = {});     // a green check mark
QImage cancelGlyph(bool enabled = true, pic::Ratio ratio = {}); // a red diagonal cross

} // namespace plat
