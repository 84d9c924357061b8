#pragma once
// What the pixel-drawn pictures (the gate symbols, the icon) are drawn with:
// colours of the 16-colour palette and a filled block of pixels.

#include <QImage>

namespace gen {

inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kDarkGrey = qRgb(128, 128, 128);
inline const QRgb kLightGrey = qRgb(192, 192, 192);
inline const QRgb kRed = qRgb(255, 0, 0);

// Fills the pixels x0..x1, y0..y1 (both ends included).
inline void fill(QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            image.setPixel(x, y, colour);
}

} // namespace gen
