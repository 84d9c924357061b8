#include "app/Icon.h"

#include "app/Pixels.h"

namespace app {

namespace {

constexpr int kIconSize = 32;
using gen::fill;
using gen::kDarkGrey;
using gen::kLightGrey;
using gen::kRed;

} // namespace

QImage drawIcon()
{
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Shadow first: the output lead is drawn over it.
    fill(icon, 23, 4, 23, 28, kDarkGrey);
    fill(icon, 9, 28, 23, 28, kDarkGrey);
    // Body outline; its inside stays transparent.
    fill(icon, 8, 3, 22, 3, kRed);
    fill(icon, 8, 27, 22, 27, kRed);
    fill(icon, 8, 3, 8, 27, kRed);
    fill(icon, 22, 3, 22, 27, kRed);
    // "=1"
    fill(icon, 13, 8, 16, 8, kRed);
    fill(icon, 13, 10, 16, 10, kRed);
    fill(icon, 19, 6, 19, 11, kRed);
    icon.setPixel(18, 7, kRed);
    // Inputs and output, each with a silver line underneath.
    for (int y : {7, 23}) {
        fill(icon, 2, y, 8, y, kRed);
        fill(icon, 3, y + 1, 7, y + 1, kLightGrey);
    }
    fill(icon, 22, 15, 28, 15, kRed);
    fill(icon, 24, 16, 29, 16, kLightGrey);
    return icon;
}

} // namespace app
