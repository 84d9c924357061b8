#include "platform/Glyphs.h"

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
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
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

} // namespace

QImage okGlyph(bool enabled)
{
    static const QImage on = draw(checkMark(), QColor(0x00, 0xC0, 0x00), QColor(0x00, 0x80, 0x00), true);
    static const QImage off = draw(checkMark(), {}, {}, false);
    return enabled ? on : off;
}

QImage cancelGlyph(bool enabled)
{
    static const QImage on = draw(cross(), QColor(0xFF, 0x00, 0x00), QColor(0x80, 0x00, 0x00), true);
    static const QImage off = draw(cross(), {}, {}, false);
    return enabled ? on : off;
}

} // namespace plat
