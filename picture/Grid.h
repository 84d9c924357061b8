#pragma once
// The device-pixel grid a built-in picture is drawn on at a display's ratio.
// Drawings are written in 96-dpi pixels; each place and each length becomes
// device pixels as the controls' do (Ratio), a length at least one pixel, so
// that a line of n pixels keeps one width along its whole length and meets
// the controls' strips as it does at 96 dpi. At ratio 1 every place and
// length is the one written. What is not a place on the grid (a slanted
// line, an outline's smoothing) is drawn at the ratio's value.
//
// At 96 dpi a built-in picture is drawn on white, the ground of its committed
// file. At other ratios its edges are smoothed, and smoothed against white
// they would leave a pale seam on the controls' face; there it is drawn on a
// transparent ground instead, whose bottom-left pixel is then the transparent
// colour (0) that the bottom-left rule looks for, as in a resampled file.

#include "picture/Scaled.h"

#include <QImage>
#include <QRect>
#include <QSize>


namespace pic {

struct Grid {
    explicit Grid(Ratio r) : fraction(r), ratio(r.value()) {}

    Ratio fraction;
    double ratio; // its value

    bool unscaled() const { return fraction.isOne(); }
    int at(int place96) const { return fraction(place96); }
    int length(int length96) const { return scaledLength(length96, fraction); }
    QRect rect(int x, int y, int width, int height) const { return {at(x), at(y), length(width), length(height)}; }

    // The ground: white RGB32 at ratio 1, else transparent
    // ARGB32_Premultiplied, which QPainter draws on directly. Throws
    // EOutOfMemory when it cannot be allocated.
    QImage canvas(QSize size96) const;
    QColor ground() const { return unscaled() ? QColor(Qt::white) : QColor(Qt::transparent); }
    // The drawn picture as it is handed out: RGB32 at ratio 1, else ARGB32.
    QImage finished(QImage drawn) const;
};

} // namespace pic
