#include "platform/Scale.h"

#include "platform/Typeface.h"

#include <QCoreApplication>
#include <QScreen>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// The windows' font is 8 points, 11 px at 96 dpi.
constexpr int kFontPoints = 8;
// The smallest font the fit may fall back to, to keep a window on a very
// small screen: below it the captions stop being legible.
constexpr int kSmallestFontPixels = 6;

Scale& current()
{
    static Scale s;
    return s;
}

int ceilDiv(long long a, long long b) { return int((a + b - 1) / b); }

int textHeightOfFont(int pixels)
{
    const FaceMetrics face = shippedFaceMetrics();
    if (face.unitsPerEm <= 0)
        return pixels; // no face: the size itself, which still scales in proportion
    return ceilDiv(static_cast<long long>(pixels) * face.ascent, face.unitsPerEm)
           + ceilDiv(static_cast<long long>(pixels) * face.descent, face.unitsPerEm);
}

int fontPixelsAt(double dpi) { return int(std::lround(kFontPoints * dpi / 72.0)); }

} // namespace

int Scale::lineWidth() const { return std::max(1, (*this)(1)); }

int textHeightAt(double dpi) { return textHeightOfFont(fontPixelsAt(dpi)); }

Scale scaleForDensity(double dpi) { return {textHeightAt(dpi), textHeightAt(96)}; }

double densityOf(const QScreen* screen) { return screen ? screen->logicalDotsPerInchY() : 96.0; }

Scale scale() { return current(); }

void setScale(Scale s) { current() = s; }

WindowFit fitWindow(const QRect& available, QSize client, const QMargins& frame, QPoint place, Scale preferred)
{
    const int base = preferred.den;
    auto outer = [&](Scale s) {
        return s(client).grownBy(frame);
    };
    auto fits = [&](Scale s) {
        const QSize size = outer(s);
        return size.width() <= available.width() && size.height() <= available.height();
    };
    Scale chosen = preferred;
    if (!fits(chosen)) {
        // The text heights of ever smaller fonts, as on a screen of lower
        // density, down to the smallest legible one.
        int pixels = kSmallestFontPixels;
        for (int p = preferred.num; p >= kSmallestFontPixels; --p) { // a font's text height exceeds its size
            const Scale s{textHeightOfFont(p), base};
            if (s.num < preferred.num && fits(s)) {
                pixels = p;
                break;
            }
        }
        chosen = {textHeightOfFont(pixels), base};
    }
    const QSize size = outer(chosen);
    // As little up and left of the asked place as makes the window fit,
    // and never above or left of the available area.
    const int x = std::max(available.left(), std::min(place.x(), available.left() + available.width() - size.width()));
    const int y = std::max(available.top(), std::min(place.y(), available.top() + available.height() - size.height()));
    return {chosen, {x, y}};
}

int wholeFactor(double devicePixelRatio)
{
    const double n = std::round(devicePixelRatio);
    return n >= 2 && std::abs(devicePixelRatio - n) < 1e-9 ? int(n) : 1;
}

void disableToolkitScaling()
{
    // Qt's documented opt-out of its own high-DPI scaling: windows are then
    // sized and drawn in device pixels, which the controls scale themselves.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Style metrics and point sizes as at 96 dpi: the controls scale them.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

} // namespace plat
