// Draws the push-button contact pictures and the two lamp pictures as
// 24-bit bitmaps: the ten files read at run time and the pictures built
// into the pages.
//
//   draw_contacts <pictures folder> [--preview <folder>]
//
// A switch centres its caption and picture as one group, so where the
// picture's terminal lines land depends on the caption's width in the
// switch font. The circuit's wires reach every switch 96 px (and on the
// wide switches also 200 px) from its left edge; the terminal columns are
// worked out here from the same font and placing rule as the program's,
// and printed. --preview also writes each picture as the page shows it
// (in a mock switch or lamp box with the wires that meet it) as PNG files.

#include "BmpWriter.h"
#include "picture/Picture.h"
#include "picture/SwitchLayout.h"
#include "platform/ControlBasics.h"
#include "platform/Typeface.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// --- The switch's placing rule ----------------------------------------------

constexpr int kSwitchHeight = 161;
constexpr int kFrame = 2;            // raised frame, and so the inset of the inner area
constexpr int kWireColumns[] = {96, 200};

// The switches' caption font as the program makes it, in the shipped face
// (installed in main), whatever Liberation fonts the drawing machine has.
QFont captionFont() { return plat::makeFont(19); }

struct Placement {
    int captionWidth;
    int margin;
    int left; // picture's left edge, switch coordinates
    int top;  // picture's top edge, switch coordinates (negative: it overflows)
    QPoint caption; // top-left corner of the caption's text line
};

// The program's own placing rule (pic::layoutSwitch), for a switch of the
// pages' height.
Placement place(int switchWidth, const QString& caption, QSize picture)
{
    const QFontMetrics metrics(captionFont());
    const pic::SwitchLayout at = pic::layoutSwitch(QRect(0, 0, switchWidth, kSwitchHeight), metrics, caption, picture);
    Placement p{};
    p.captionWidth = metrics.horizontalAdvance(caption);
    p.left = at.glyph.x();
    p.top = at.glyph.y();
    p.caption = at.caption;
    // What is left of the inner area's width right of the picture.
    p.margin = switchWidth - kFrame - p.left - picture.width();
    return p;
}

// --- Contact drawings -------------------------------------------------------

enum class Kind { NormallyOpen, NormallyClosed };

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
double restAngle(Kind kind) { return kind == Kind::NormallyOpen ? -30.0 : 22.0; }
double actuatedAngle(Kind kind) { return kind == Kind::NormallyOpen ? 0.0 : 50.0; }

struct ContactAt {
    Kind kind;
    int column; // picture column of both terminal lines
};

struct SwitchPicture {
    QString name;
    QSize size;
    int switchWidth;
    QString caption; // the caption the picture is aligned for
    std::vector<Kind> contacts;
    bool actuated;
};

QFont digitFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// A straight line `width` px wide along the segment a-b (pixel-edge
// coordinates), filled without smoothing so that it stays pure black.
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

// Centre of the terminal lines of a contact, in pixel-edge coordinates.
double axis(int column) { return column + kLine / 2.0; }

QPointF bladeTip(QPointF pivot, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return pivot + QPointF(kBlade * std::sin(r), -kBlade * std::cos(r));
}

// Where a blade crosses the row of the dashed line.
double bladeAtRow(QPointF pivot, double degrees, double row)
{
    return pivot.x() + (pivot.y() - row) * std::tan(degrees * std::numbers::pi / 180.0);
}

void drawDigits(QPainter& painter, int column, int middle, Kind kind)
{
    const QFontMetrics metrics(painter.font());
    const QString upper = kind == Kind::NormallyOpen ? QStringLiteral("13") : QStringLiteral("11");
    const QString lower = kind == Kind::NormallyOpen ? QStringLiteral("14") : QStringLiteral("12");
    const int x = column + kLine + 5;
    // The upper digits clear the normally-closed blade's tip, the lower
    // ones start just under the pivot.
    painter.drawText(x, middle - kGapHalf - 12, upper);
    painter.drawText(x, middle + kGapHalf + 4 + metrics.ascent(), lower);
}

QImage drawSwitch(const SwitchPicture& picture, const std::vector<ContactAt>& contacts, int middle)
{
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);

    const int upperEnd = middle - kGapHalf; // last row of the upper line
    const int lowerStart = middle + kGapHalf; // first row of the lower line
    double linkageEnd = 0;
    for (const ContactAt& contact : contacts) {
        const int x = contact.column;
        painter.fillRect(x, 0, kLine, upperEnd + 1, Qt::black);
        painter.fillRect(x, lowerStart, kLine, picture.size.height() - lowerStart, Qt::black);
        if (contact.kind == Kind::NormallyClosed)
            painter.fillRect(x, upperEnd - kLine + 1, kLine + kFoot, kLine, Qt::black);

        const QPointF pivot(axis(x), lowerStart + 1);
        const double angle = picture.actuated ? actuatedAngle(contact.kind) : restAngle(contact.kind);
        stroke(painter, pivot, bladeTip(pivot, angle), kLine);
        linkageEnd = bladeAtRow(pivot, angle, middle + 0.5);
    }

    // Push-button head: a bracket open to the right at the left edge, and
    // the dashed linkage from its middle to the last blade. The dashes keep
    // their phase from the head, so moving the blades changes the line only
    // next to them; its last stretch is solid so that it always meets the blade.
    painter.fillRect(0, middle - kHeadHalf, kLine, 2 * kHeadHalf + 1, Qt::black);
    painter.fillRect(0, middle - kHeadHalf, kHeadArm, kLine, Qt::black);
    painter.fillRect(0, middle + kHeadHalf - kLine + 1, kHeadArm, kLine, Qt::black);
    const int end = int(std::lround(linkageEnd));
    int x = kLine;
    for (; x + kDash < end - kDashGap; x += kDash + kDashGap)
        painter.fillRect(x, middle, kDash, 1, Qt::black);
    painter.fillRect(x, middle, end - x, 1, Qt::black);

    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(digitFont());
    painter.setPen(Qt::black);
    for (const ContactAt& contact : contacts)
        drawDigits(painter, contact.column, middle, contact.kind);
    return image;
}

// --- The lamp ---------------------------------------------------------------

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
        const double r = degrees * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(r), std::sin(r));
        // The upright ray starts above the glass's tip.
        const double from = degrees == -90 ? 43 : 37;
        painter.drawLine(centre + dir * from, centre + dir * (from + 6.5));
    }
    painter.setPen(QPen(QColor(255, 210, 40), 2, Qt::SolidLine, Qt::RoundCap));
    for (int degrees = -165; degrees <= -15; degrees += 30) {
        const double r = degrees * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(r), std::sin(r));
        painter.drawLine(centre + dir * 38, centre + dir * 42);
    }
}

QImage drawLamp(bool lit)
{
    QImage image(kLampSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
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
    clear.fillRect(kLabelArea, Qt::white);
    clear.fillRect(0, kLampBottomRow + 1, kLampSize.width(), kLampSize.height() - kLampBottomRow - 1, Qt::white);
    return image;
}

// --- Previews ---------------------------------------------------------------

const QColor kFace(240, 240, 240), kShadow(160, 160, 160), kDarkShadow(105, 105, 105);

// The picture with its bottom-left colour left out, as the program draws it.
// Three times larger and unsmoothed, to judge single pixels.
QImage enlarged(const QImage& image) { return image.scaled(image.size() * 3); }

QImage previewSwitch(const QImage& picture, int switchWidth, const QString& caption, const Placement& at)
{
    constexpr int stub = 16;
    QImage canvas(switchWidth, kSwitchHeight + 2 * stub, QImage::Format_RGB32);
    canvas.fill(kFace);
    QPainter painter(&canvas);
    const QRect button(0, stub, switchWidth, kSwitchHeight);
    painter.fillRect(button, kFace);
    painter.fillRect(button.left(), button.top(), button.width(), 1, Qt::white);
    painter.fillRect(button.left(), button.top(), 1, button.height(), Qt::white);
    painter.fillRect(button.left(), button.bottom(), button.width(), 1, kDarkShadow);
    painter.fillRect(button.right(), button.top(), 1, button.height(), kDarkShadow);
    painter.fillRect(button.left() + 1, button.bottom() - 1, button.width() - 2, 1, kShadow);
    painter.fillRect(button.right() - 1, button.top() + 1, 1, button.height() - 2, kShadow);

    painter.setClipRect(button);
    painter.setFont(captionFont());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(captionFont());
    painter.drawText(at.caption.x(), stub + at.caption.y() + metrics.ascent(), caption);
    painter.drawImage(at.left, stub + at.top, pic::transparentByBottomLeft(picture));
    painter.setClipping(false);

    // The wires overlap the switch's outermost rows by one pixel.
    for (int column : kWireColumns) {
        if (column >= switchWidth)
            continue;
        painter.fillRect(column, 0, 1, stub + 1, kShadow);
        painter.fillRect(column, button.bottom(), 1, stub + 1, kShadow);
    }
    return enlarged(canvas);
}

QImage previewLamp(const QImage& lamp)
{
    QImage canvas(97, 200, QImage::Format_RGB32);
    canvas.fill(kFace);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, pic::transparentByBottomLeft(lamp));
    for (int contactLeft : {33, 49}) {
        const QRect block(contactLeft, 176, 7, 25);
        painter.fillRect(block, Qt::black);
        painter.fillRect(block.left(), block.top(), block.width(), 1, Qt::white);
        painter.fillRect(block.left(), block.top(), 1, block.height(), Qt::white);
    }
    painter.setFont(plat::makeFont(19));
    painter.fillRect(kLabelArea.left(), kLabelArea.top(), 73, 24, kFace);
    painter.setPen(Qt::black);
    painter.drawText(QRect(kLabelArea.left(), kLabelArea.top(), 73, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Lampe L"));
    return enlarged(canvas);
}

bool save(const QImage& image, const QString& path)
{
    if (gen::writeBmp24(image, path))
        return true;
    std::fprintf(stderr, "draw_contacts: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!plat::installTypeface()) {
        std::fprintf(stderr, "draw_contacts: the shipped face could not be installed\n");
        return 1;
    }
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--preview"))) {
        std::fprintf(stderr, "usage: draw_contacts <pictures folder> [--preview <folder>]\n");
        return 2;
    }
    const QDir out(args[1]);
    const QString previewDir = args.size() == 4 ? args[3] : QString();
    if (!out.mkpath(QStringLiteral("builtin")) || (!previewDir.isEmpty() && !QDir().mkpath(previewDir))) {
        std::fprintf(stderr, "draw_contacts: cannot create the output folders\n");
        return 1;
    }

    const auto NO = Kind::NormallyOpen;
    const auto NC = Kind::NormallyClosed;
    // Every leading space moves the picture by half a space, so one file
    // fits one caption width: the contacts are aligned for the captions of
    // the OUI, NON, OU and NAND pages ("  S1") and of the OUX page ("   S1",
    // as wide as "   S2"); the second built-in normally-open contact serves
    // as S2 of ET.
    const QString s1 = QStringLiteral("  S1"), oux1 = QStringLiteral("   S1"), oux2 = QStringLiteral("   S2");
    const std::vector<SwitchPicture> switches = {
        {"image1.bmp", {102, 167}, 161, s1, {NO}, false},
        {"image2.bmp", {102, 167}, 161, s1, {NO}, true},
        {"image3.bmp", {123, 171}, 161, s1, {NC}, false},
        {"image4.bmp", {123, 171}, 161, s1, {NC}, true},
        {"image5.bmp", {219, 171}, 249, oux1, {NO, NC}, false},
        {"image6.bmp", {219, 171}, 249, oux1, {NO, NC}, true},
        {"image7.bmp", {219, 171}, 249, oux2, {NC, NO}, false},
        {"image8.bmp", {219, 171}, 249, oux2, {NC, NO}, true},
        {"builtin/no_102x167.bmp", {102, 167}, 161, s1, {NO}, false},
        {"builtin/nc_123x171.bmp", {123, 171}, 161, s1, {NC}, false},
        {"builtin/double_s1.bmp", {219, 171}, 249, oux1, {NO, NC}, false},
        {"builtin/double_s2.bmp", {219, 171}, 249, oux2, {NC, NO}, false},
        {"builtin/no_123x165.bmp", {123, 165}, 161, QStringLiteral("S2"), {NO}, false},
    };

    bool ok = true;
    std::printf("%-24s %-8s %3s %4s %4s %4s  %s\n", "picture", "caption", "c", "m", "left", "top", "terminal columns");
    for (const SwitchPicture& picture : switches) {
        const Placement at = place(picture.switchWidth, picture.caption, picture.size);
        std::vector<ContactAt> contacts;
        QString columns;
        for (std::size_t i = 0; i < picture.contacts.size(); ++i) {
            contacts.push_back({picture.contacts[i], kWireColumns[i] - at.left});
            columns += QString::number(contacts.back().column) + QLatin1Char(' ');
        }
        // The gap between the terminal lines sits on the switch's middle row.
        const int middle = (kSwitchHeight - 1) / 2 - at.top;
        const QImage image = drawSwitch(picture, contacts, middle);
        ok = save(image, out.filePath(picture.name)) && ok;
        std::printf("%-24s %-8s %3d %4d %4d %4d  %s\n", qPrintable(picture.name),
                    qPrintable(QLatin1Char('"') + picture.caption + QLatin1Char('"')), at.captionWidth, at.margin,
                    at.left, at.top, qPrintable(columns));
        if (!previewDir.isEmpty()) {
            const QString base = QFileInfo(picture.name).completeBaseName();
            previewSwitch(image, picture.switchWidth, picture.caption, at)
                .save(QDir(previewDir).filePath(base + QStringLiteral(".png")));
        }
    }

    const struct { const char* name; bool lit; } lamps[] = {
        {"Lampe0.bmp", false}, {"Lampe1.bmp", true}, {"builtin/lamp.bmp", false}};
    for (const auto& lamp : lamps) {
        const QImage image = drawLamp(lamp.lit);
        ok = save(image, out.filePath(QString::fromLatin1(lamp.name))) && ok;
        if (!previewDir.isEmpty())
            previewLamp(image).save(QDir(previewDir).filePath(QFileInfo(QString::fromLatin1(lamp.name)).completeBaseName() + QStringLiteral(".png")));
    }
    return ok ? 0 : 1;
}
