#include "picture/Contacts.h"

#include "picture/Grid.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace pic {

namespace {

// --- Contact drawings -------------------------------------------------------

constexpr int kLine = 2;        // width of every line of a contact
constexpr int kGapHalf = 15;    // the terminal lines stop this far from the middle
constexpr double kBlade = 38;   // blade length, from its pivot on the lower line
constexpr int kFoot = 16;       // the normally-closed contact's foot
constexpr int kHeadHalf = 10;   // half the height of the push-button bracket
constexpr int kHeadArm = 5;     // the bracket's arms, pointing right
constexpr int kDash = 4, kDashGap = 3;

// Blade angles from the vertical, positive leaning right. Pressing the
// button pushes the blades to the right: a normally-open blade swings up
// onto its upper line, a normally-closed one swings down off its foot.
// Both turn by about the same amount, so that one linkage can move both.
double restAngle(ContactKind kind) { return kind == ContactKind::NormallyOpen ? -30.0 : 22.0; }
double actuatedAngle(ContactKind kind) { return kind == ContactKind::NormallyOpen ? 0.0 : 50.0; }

// The terminal numbers' face. The committed pictures were drawn in Liberation
// Serif, which the program does not ship: where a display's ratio has it
// draw them anew and the system lacks that face, another serif face takes
// its place (the shipped face, a sans, is for the texts of the windows).
QFont digitFont(const Grid& grid)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(grid.length(16));
    font.setStyleHint(QFont::Serif, QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// A straight line `width` px wide along the segment a-b (pixel-edge
// coordinates). At 96 dpi it is filled without smoothing, so that it stays
// pure black; at other ratios its edges are smoothed like the text's.
void stroke(QPainter& painter, QPointF a, QPointF b, double width)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const QPointF along = d / length * (width / 2);
    const QPointF across(-along.y(), along.x());
    QPolygonF quad;
    quad << a - along + across << b + along + across << b + along - across << a - along - across;
    painter.drawPolygon(quad);
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

void drawDigits(QPainter& painter, const Grid& grid, int column, int middle, ContactKind kind)
{
    const QFontMetrics metrics(painter.font());
    const bool open = kind == ContactKind::NormallyOpen;
    const QString upper = open ? QStringLiteral("13") : QStringLiteral("11");
    const QString lower = open ? QStringLiteral("14") : QStringLiteral("12");
    const int x = grid.at(column + kLine + 5);
    // The upper digits clear the normally-closed blade's tip, the lower
    // ones start just under the pivot.
    painter.drawText(x, grid.at(middle - kGapHalf - 12), upper);
    painter.drawText(x, grid.at(middle + kGapHalf + 4) + metrics.ascent(), lower);
}

} // namespace

QImage drawSwitch(const SwitchDrawing& picture, Ratio ratio)
{
    const Grid grid{ratio};
    QImage image = grid.canvas(picture.size);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, !grid.unscaled());

    const int middle = picture.middle;
    const int upperEnd = middle - kGapHalf;   // last row of the upper line
    const int lowerStart = middle + kGapHalf; // first row of the lower line
    const int line = grid.length(kLine);
    const int bottom = image.height();
    // The row the linkage is drawn on, and its centre line.
    const int linkage = grid.at(middle);
    const double linkageAxis = linkage + grid.length(1) / 2.0;
    double linkageEnd = 0;
    for (const Contact& contact : picture.contacts) {
        const int x = grid.at(contact.column);
        painter.fillRect(x, 0, line, grid.at(upperEnd + 1), Qt::black);
        painter.fillRect(x, grid.at(lowerStart), line, bottom - grid.at(lowerStart), Qt::black);
        // The foot ends the upper line: its lowest row is the line's, at any ratio.
        if (contact.kind == ContactKind::NormallyClosed)
            painter.fillRect(x, grid.at(upperEnd + 1) - line, grid.length(kLine + kFoot), line, Qt::black);

        // The blade turns about the middle of the lower line's first row.
        const QPointF pivot(x + line / 2.0, grid.at(lowerStart) + grid.ratio);
        const double angle = radians(picture.actuated ? actuatedAngle(contact.kind) : restAngle(contact.kind));
        const double blade = kBlade * grid.ratio;
        // A slanted line has no whole-pixel width to keep: it is as much
        // wider as the ratio says.
        stroke(painter, pivot, pivot + QPointF(blade * std::sin(angle), -blade * std::cos(angle)),
               grid.unscaled() ? kLine : kLine * grid.ratio);
        // Where the blade crosses the linkage's row.
        linkageEnd = pivot.x() + (pivot.y() - linkageAxis) * std::tan(angle);
    }

    // Push-button head: a bracket open to the right at the left edge, and
    // the dashed linkage from its middle to the last blade. The dashes keep
    // their phase from the head, so moving the blades changes the line only
    // next to them; its last stretch is solid so that it always meets the blade.
    const QRect head = grid.rect(0, middle - kHeadHalf, kLine, 2 * kHeadHalf + 1);
    painter.fillRect(head, Qt::black);
    painter.fillRect(0, head.top(), grid.length(kHeadArm), line, Qt::black);
    painter.fillRect(0, head.bottom() + 1 - line, grid.length(kHeadArm), line, Qt::black);
    const int end = int(std::lround(linkageEnd));
    int x = kLine;
    for (; grid.at(x + kDash) < end - grid.length(kDashGap); x += kDash + kDashGap)
        painter.fillRect(grid.rect(x, middle, kDash, 1), Qt::black);
    painter.fillRect(grid.at(x), linkage, end - grid.at(x), grid.length(1), Qt::black);

    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(digitFont(grid));
    painter.setPen(Qt::black);
    for (const Contact& contact : picture.contacts)
        drawDigits(painter, grid, contact.column, middle, contact.kind);
    painter.end();
    return grid.finished(std::move(image));
}

// --- The lamp ---------------------------------------------------------------

namespace {

constexpr QSize kLampSize(94, 186);
constexpr int kLampBottomRow = 178;           // the cap's lowest row, on the lamp contacts
constexpr QRect kLabelArea(72, 144, 22, 24);  // covered by the "Lampe L" label
constexpr double kLampAxis = 44.5;            // the cap stands centred on column 44

QPainterPath glassOutline(double cx)
{
    // An upright pear: a round globe on a neck that narrows into the cap.
    const double r = 33, globeY = 82, neckHalf = 11.5, neckY = 148;
    QPainterPath path;
    path.moveTo(cx - neckHalf, neckY);
    path.cubicTo(cx - neckHalf, 132, cx - r, 122, cx - r, globeY);
    path.arcTo(QRectF(cx - r, globeY - r, 2 * r, 2 * r), 180, -180);
    path.cubicTo(cx + r, 122, cx + neckHalf, 132, cx + neckHalf, neckY);
    path.closeSubpath();
    // The small tip at the top, where the glass was sealed.
    QPainterPath tip;
    tip.addRoundedRect(QRectF(cx - 4, globeY - r - 6, 8, 9), 3.5, 3.5);
    return path.united(tip);
}

void drawCap(QPainter& painter, double cx)
{
    const QColor brassDark(128, 92, 28), brass(214, 170, 72), brassLight(246, 222, 150);
    QLinearGradient metal(cx - 14, 0, cx + 14, 0);
    metal.setColorAt(0.0, brassDark);
    metal.setColorAt(0.35, brassLight);
    metal.setColorAt(0.6, brass);
    metal.setColorAt(1.0, brassDark);

    painter.setPen(QPen(QColor(96, 66, 16), 1));
    painter.setBrush(metal);
    // Collar holding the glass.
    painter.drawRect(QRectF(cx - 12.5, 146.5, 25, 5));
    // Screw thread: three rounded turns, each a little wider than the shell.
    for (int i = 0; i < 3; ++i)
        painter.drawRoundedRect(QRectF(cx - 13.5, 152.5 + 6.5 * i, 27, 6), 3, 3);
    // Bottom rim, as wide as the two lamp contacts it stands on.
    QLinearGradient rimMetal(cx - 12, 0, cx + 12, 0);
    rimMetal.setColorAt(0.0, QColor(92, 64, 18));
    rimMetal.setColorAt(0.4, QColor(186, 142, 58));
    rimMetal.setColorAt(1.0, QColor(92, 64, 18));
    painter.setBrush(rimMetal);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(cx - 12, 172, 24, kLampBottomRow + 1 - 172), 2, 2);
    painter.drawPath(rim);
    // Black insulating ring between the thread and the rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 34, 28));
    painter.drawRect(QRectF(cx - 11.5, 172, 23, 1.5));
}

void drawFilament(QPainter& painter, double cx, bool lit)
{
    // Two lead-in wires up from the cap on a glass stem, and the coil between them.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 112, 96), 1.2));
    painter.drawLine(QPointF(cx - 3, 147), QPointF(cx - 10, 96));
    painter.drawLine(QPointF(cx + 3, 147), QPointF(cx + 10, 96));
    painter.setPen(QPen(QColor(200, 190, 150), 2.5));
    painter.drawLine(QPointF(cx, 147), QPointF(cx, 118));

    QPainterPath coil;
    coil.moveTo(cx - 10, 96);
    const int turns = 6;
    for (int i = 0; i < turns; ++i) {
        const double x0 = cx - 10 + 20.0 * i / turns;
        const double x1 = cx - 10 + 20.0 * (i + 1) / turns;
        coil.cubicTo(x0, 88, x1, 88, x1, 96);
    }
    if (lit) {
        painter.setPen(QPen(QColor(255, 200, 40, 150), 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(coil);
        painter.setPen(QPen(QColor(255, 150, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(coil);
        painter.setPen(QPen(QColor(255, 255, 205), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(coil);
    } else {
        painter.setPen(QPen(QColor(206, 164, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(coil);
    }
}

void drawRays(QPainter& painter, double cx)
{
    // Short rays around the glass, none below its widest part, so that the
    // label beside the cap stays clear.
    const QPointF centre(cx, 82);
    painter.setPen(QPen(QColor(255, 170, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    for (int degrees = -180; degrees <= 0; degrees += 30) {
        const QPointF dir(std::cos(radians(degrees)), std::sin(radians(degrees)));
        // The upright ray starts above the glass's tip.
        const double from = degrees == -90 ? 43 : 37;
        painter.drawLine(centre + dir * from, centre + dir * (from + 6.5));
    }
    painter.setPen(QPen(QColor(255, 210, 40), 2, Qt::SolidLine, Qt::RoundCap));
    for (int degrees = -165; degrees <= -15; degrees += 30) {
        const QPointF dir(std::cos(radians(degrees)), std::sin(radians(degrees)));
        painter.drawLine(centre + dir * 38, centre + dir * 42);
    }
}

} // namespace

QImage drawLamp(bool lit, Ratio ratio)
{
    const Grid grid{ratio};
    QImage image = grid.canvas(kLampSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The lamp is all curves and gradients: at another ratio the same
    // drawing is simply made larger.
    if (!grid.unscaled())
        painter.scale(double(image.width()) / kLampSize.width(), double(image.height()) / kLampSize.height());
    const double cx = kLampAxis;

    if (lit)
        drawRays(painter, cx);

    const QPainterPath glass = glassOutline(cx);
    QRadialGradient fill(QPointF(cx - 8, 74), 44, QPointF(cx - 12, 66));
    if (lit) {
        fill.setColorAt(0.0, QColor(255, 255, 214));
        fill.setColorAt(0.45, QColor(255, 246, 110));
        fill.setColorAt(1.0, QColor(255, 214, 30));
    } else {
        fill.setColorAt(0.0, QColor(252, 250, 228));
        fill.setColorAt(0.6, QColor(244, 236, 184));
        fill.setColorAt(1.0, QColor(226, 214, 150));
    }
    painter.setPen(QPen(lit ? QColor(214, 150, 0) : QColor(150, 136, 84), 1.5));
    painter.setBrush(fill);
    painter.drawPath(glass);

    drawFilament(painter, cx, lit);

    // Highlights: a curved streak and a spot on the upper left of the globe.
    // Near-white, never white: white is the picture's transparent colour.
    painter.setPen(QPen(QColor(255, 255, 246, 230), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(cx - 26, 56, 52, 52), 110 * 16, 50 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 246, 230));
    painter.drawEllipse(QPointF(cx + 16, 62), 2.5, 2.5);

    drawCap(painter, cx);
    painter.end();

    // Whatever smoothing spilt over stays off the label's place and the rows
    // under the cap.
    QPainter clear(&image);
    clear.setCompositionMode(QPainter::CompositionMode_Source);
    clear.fillRect(grid.rect(kLabelArea.x(), kLabelArea.y(), kLabelArea.width(), kLabelArea.height()), grid.ground());
    const int below = grid.at(kLampBottomRow + 1);
    clear.fillRect(0, below, image.width(), image.height() - below, grid.ground());
    clear.end();
    return grid.finished(std::move(image));
}

// --- The pictures built into the pages --------------------------------------

const SwitchDrawing* builtInSwitch(const QString& fileName)
{
    // Where the placing rule puts the terminals of the pages' switches;
    // draw_contacts works them out again and stops if they differ.
    using enum ContactKind;
    static const struct {
        const char* name;
        SwitchDrawing drawing;
    } kBuiltIn[] = {
        {"no_102x167.bmp", {{102, 167}, {{NormallyOpen, 48}}, 82, false}},
        {"nc_123x171.bmp", {{123, 171}, {{NormallyClosed, 59}}, 84, false}},
        {"double_s1.bmp", {{219, 171}, {{NormallyOpen, 60}, {NormallyClosed, 164}}, 84, false}},
        {"double_s2.bmp", {{219, 171}, {{NormallyClosed, 60}, {NormallyOpen, 164}}, 84, false}},
        {"no_123x165.bmp", {{123, 165}, {{NormallyOpen, 63}}, 81, false}},
    };
    const auto found = std::find_if(std::begin(kBuiltIn), std::end(kBuiltIn),
                                    [&](const auto& entry) { return fileName == QLatin1String(entry.name); });
    return found == std::end(kBuiltIn) ? nullptr : &found->drawing;
}

} // namespace pic
