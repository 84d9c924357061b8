#include "platform/Glyphs.h"

#include "picture/Scaled.h"

#include <QPainter>
#include <QPainterPath>

#include <map>
#include <tuple>
#include <utility>

namespace plat {

namespace {

constexpr int kSize = 18;

QPainterPath checkMark()
{
    QPainterPath path;
    path.moveTo(3, 9);
    path.lineTo(7, 13);
    path.lineTo(15, 4);
    return path;
}

QPainterPath cross()
{
    QPainterPath path;
    path.moveTo(4, 4);
    path.lineTo(13, 13);
    path.moveTo(13, 4);
    path.lineTo(4, 13);
    return path;
}

// A bold stroke with a darker rim; the greyed twin is the same stroke in the
// shadow colour over a white copy 1 px down and right, the classic embossed look.
QImage draw(const QPainterPath& shape, QColor fill, QColor rim, bool enabled, pic::Ratio ratio)
{
    const int size = pic::scaledLength(kSize, ratio);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, !ratio.isOne());
    if (!ratio.isOne())
        p.scale(double(size) / kSize, double(size) / kSize);
    auto stroke = [&](QColor colour, qreal width, QPointF offset) {
        p.save();
        p.translate(offset);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(shape);
        p.restore();
    };
    if (enabled) {
        stroke(rim, 4, {0, 0});
        stroke(fill, 2, {0, 0});
    } else {
        stroke(Qt::white, 3, {1, 1});
        stroke(QColor(0x80, 0x80, 0x80), 3, {0, 0});
    }
    return image;
}

enum class Glyph { Ok, Cancel };

// Each glyph is drawn once for each ratio it is asked at: a window keeps
// one ratio until it moves to another screen.
QImage glyph(Glyph which, bool enabled, pic::Ratio ratio)
{
    static std::map<std::tuple<Glyph, bool, int, int>, QImage> drawn;
    const auto key = std::make_tuple(which, enabled, ratio.num, ratio.den);
    if (const auto found = drawn.find(key); found != drawn.end())
        return found->second;
    const bool ok = which == Glyph::Ok;
    const QPainterPath shape = ok ? checkMark() : cross();
    QImage image = !enabled ? draw(shape, {}, {}, false, ratio)
                   : ok     ? draw(shape, QColor(0x00, 0xC0, 0x00), QColor(0x00, 0x80, 0x00), true, ratio)
                            : draw(shape, QColor(0xFF, 0x00, 0x00), QColor(0x80, 0x00, 0x00), true, ratio);
    return drawn.emplace(key, std::move(image)).first->second;
}

} // namespace

QImage okGlyph(bool enabled, pic::Ratio ratio) { return glyph(Glyph::Ok, enabled, ratio); }

QImage cancelGlyph(bool enabled, pic::Ratio ratio) { return glyph(Glyph::Cancel, enabled, ratio); }

} // namespace plat
