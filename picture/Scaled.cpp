#include "picture/Scaled.h"

#include "picture/Contacts.h"
#include "picture/Grid.h"
#include "picture/PictureMemory.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pic {

namespace {

// A length of the scaled picture, as every length is scaled (Ratio), or
// EOutOfMemory when no picture could be that large: a picture file may be
// 2^25 pixels long.
int scaledSize(int length96, Ratio ratio)
{
    const long long length = std::max(1LL, ratio.scaled(length96));
    if (length > std::numeric_limits<int>::max() / 4)
        throw EOutOfMemory();
    return int(length);
}

// The picture as 32-bit pixels that can be read directly, converted only
// when it has another format.
QImage readable(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return picture;
    default:
        pictureAllocation();
        return requirePicture(picture.convertToFormat(QImage::Format_ARGB32));
    }
}

// At a whole ratio each pixel becomes a block of pixels: nothing is blurred
// and every colour, the transparent one with the rest, stays exact.
QImage replicated(const QImage& picture, int factor)
{
    const QImage from = readable(picture);
    QImage out = allocatePicture(scaledSize(from.width(), factor), scaledSize(from.height(), factor), from.format());
    for (int y = 0; y < out.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y / factor));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < from.width(); ++x)
            std::fill(line + x * factor, line + (x + 1) * factor, source[x]);
    }
    return out;
}

// The source pixels one new pixel covers along one axis, and how much of
// the first and the last of them it covers (each of any between wholly).
struct Span {
    int first, last;
    float firstWeight, lastWeight;
    float weight(int i) const { return i == first ? firstWeight : i == last ? lastWeight : 1.0f; }
};

Span span(int index, double step, int limit)
{
    const double start = index * step, end = std::min((index + 1) * step, double(limit));
    Span s{};
    s.first = std::min(int(start), limit - 1);
    s.last = std::max(s.first, std::min(int(std::ceil(end)) - 1, limit - 1));
    s.firstWeight = float(std::min(end, s.first + 1.0) - start);
    s.lastWeight = float(end - s.last);
    return s;
}

// At any other ratio a new pixel is the mean of the source pixels under it,
// each weighed by the area it covers (a box filter over the pixels' squares):
// an edge between two colours is blended over at most one new pixel, so
// that the picture stays as sharp as its pixels allow. The transparent
// colour weighs nothing, so none of it bleeds into the edges, which become
// partly transparent instead, and blend with whatever the picture is drawn on.
QImage filtered(const QImage& picture, Ratio ratio)
{
    const QImage from = readable(picture);
    const int width = from.width(), height = from.height();
    const QRgb key = from.pixel(0, height - 1);
    QImage out = allocatePicture(scaledSize(width, ratio), scaledSize(height, ratio), QImage::Format_ARGB32);
    // The picture fills the new size exactly, whatever the rounding.
    const double stepX = double(width) / out.width(), stepY = double(height) / out.height();
    // The columns' spans, worked out once; the new picture's width decides
    // their size, so they are a picture's memory too.
    const auto columnBytes = allocatePictureBytes(sizeof(Span) * std::size_t(out.width()));
    auto* columns = reinterpret_cast<Span*>(columnBytes.get());
    for (int x = 0; x < out.width(); ++x)
        columns[x] = span(x, stepX, width);

    const uchar* const bits = from.constBits();
    const qsizetype stride = from.bytesPerLine();
    auto row = [bits, stride](int y) { return reinterpret_cast<const QRgb*>(bits + y * stride); };
    uchar* const outBits = out.bits();
    for (int y = 0; y < out.height(); ++y) {
        const Span rows = span(y, stepY, height);
        auto* line = reinterpret_cast<QRgb*>(outBits + y * out.bytesPerLine());
        for (int x = 0; x < out.width(); ++x) {
            const Span& cols = columns[x];
            // Most new pixels lie on one colour, the ground most of all.
            const QRgb corner = row(rows.first)[cols.first];
            bool uniform = true;
            for (int sy = rows.first; sy <= rows.last && uniform; ++sy) {
                const QRgb* source = row(sy);
                for (int sx = cols.first; sx <= cols.last && uniform; ++sx)
                    uniform = source[sx] == corner;
            }
            if (uniform) {
                line[x] = corner == key || qAlpha(corner) == 0 ? 0 : corner;
                continue;
            }
            float area = 0, alpha = 0, red = 0, green = 0, blue = 0;
            for (int sy = rows.first; sy <= rows.last; ++sy) {
                const QRgb* source = row(sy);
                const float wy = rows.weight(sy);
                for (int sx = cols.first; sx <= cols.last; ++sx) {
                    const float w = wy * cols.weight(sx);
                    area += w;
                    const QRgb pixel = source[sx];
                    if (pixel == key)
                        continue;
                    const float a = w * float(qAlpha(pixel));
                    alpha += a;
                    red += a * float(qRed(pixel));
                    green += a * float(qGreen(pixel));
                    blue += a * float(qBlue(pixel));
                }
            }
            const int opacity = area > 0 ? int(std::lround(alpha / area)) : 0;
            line[x] = opacity == 0 ? 0
                                   : qRgba(int(std::lround(red / alpha)), int(std::lround(green / alpha)),
                                           int(std::lround(blue / alpha)), opacity);
        }
    }
    // The new bottom-left pixel may take in a little of its neighbours; it
    // stays the transparent colour that the bottom-left rule looks for.
    out.setPixel(0, out.height() - 1, 0);
    return out;
}

} // namespace

QImage Grid::canvas(QSize size96) const
{
    QImage image = allocatePicture(length(size96.width()), length(size96.height()),
                                   unscaled() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(ground());
    return image;
}

QImage Grid::finished(QImage drawn) const
{
    if (unscaled())
        return drawn;
    // In place: both formats hold four bytes a pixel.
    drawn.convertTo(QImage::Format_ARGB32);
    if (drawn.format() != QImage::Format_ARGB32)
        throw EOutOfMemory();
    return drawn;
}

QImage scaledPicture(const QImage& picture96, Ratio ratio)
{
    if (picture96.isNull() || ratio.isOne())
        return picture96;
    if (ratio.isWhole())
        return replicated(picture96, ratio.num / ratio.den);
    return filtered(picture96, ratio);
}

QImage builtInPicture(const QString& resource, Ratio ratio, const Drawing& drawing)
{
    if (ratio.isOne())
        return QImage(resource);
    if (drawing)
        return drawing(ratio);
    const QString name = resource.section(QLatin1Char('/'), -1);
    if (const SwitchDrawing* contacts = builtInSwitch(name))
        return drawSwitch(*contacts, ratio);
    if (name == QLatin1String("lamp.bmp"))
        return drawLamp(false, ratio);
    return scaledPicture(QImage(resource), ratio);
}

} // namespace pic
