#include "platform/Glyphs.h"

#include "platform/Scale.h"

#include <QHash>
#include <functional>
#include <QPainter>
#include <QPainterPath>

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
QImage draw(const QPainterPath& shape, QColor fill, QColor rim, bool enabled)
{
    // Drawn at the controls' scale from the same strokes, so that it stays
    // as sharp as at 96 dpi.
    const Scale s = scale();
    QImage image(s(kSize), s(kSize), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!s.isOne())
        p.scale(s.ratio(), s.ratio());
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

// Each glyph once at each scale it is asked for.
QImage drawnOnce(int which, const std::function<QImage()>& make)
{
    static QHash<QPair<int, int>, QImage> made;
    const Scale s = scale();
    const QPair<int, int> key(which, s.num * 1000 + s.den);
    auto found = made.constFind(key);
    if (found == made.constEnd())
        found = made.insert(key, make());
    return *found;
}

} // namespace

QImage okGlyph(bool enabled)
{
    if (enabled)
        return drawnOnce(0, [] { return draw(checkMark(), QColor(0x00, 0xC0, 0x00), QColor(0x00, 0x80, 0x00), true); });
    return drawnOnce(1, [] { return draw(checkMark(), {}, {}, false); });
}

QImage cancelGlyph(bool enabled)
{
    if (enabled)
        return drawnOnce(2, [] { return draw(cross(), QColor(0xFF, 0x00, 0x00), QColor(0x80, 0x00, 0x00), true); });
    return drawnOnce(3, [] { return draw(cross(), {}, {}, false); });
}

} // namespace plat
