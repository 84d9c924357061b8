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
#include "picture/Contacts.h"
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

#include <cmath>
#include <cstdio>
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

// --- The pictures ----------------------------------------------------------

using pic::ContactKind;

struct SwitchPicture {
    QString name;
    QSize size;
    int switchWidth;
    QString caption; // the caption the picture is aligned for
    std::vector<ContactKind> contacts;
    bool actuated;
};

// The picture's drawing: its terminal lines on the wires' columns, the gap
// between them on the switch's middle row.
pic::SwitchDrawing drawingOf(const SwitchPicture& picture, const Placement& at)
{
    pic::SwitchDrawing drawing;
    drawing.size = picture.size;
    for (std::size_t i = 0; i < picture.contacts.size(); ++i)
        drawing.contacts.push_back({picture.contacts[i], kWireColumns[i] - at.left});
    drawing.middle = (kSwitchHeight - 1) / 2 - at.top;
    drawing.actuated = picture.actuated;
    return drawing;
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
    const QRect label(72, 144, 73, 24); // "Lampe L", beside the cap
    painter.fillRect(label, kFace);
    painter.setPen(Qt::black);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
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

    const auto NO = ContactKind::NormallyOpen;
    const auto NC = ContactKind::NormallyClosed;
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
    std::printf("%-24s %-8s %3s %4s %4s %4s %4s  %s\n", "picture", "caption", "c", "m", "left", "top", "mid",
                "terminal columns");
    for (const SwitchPicture& picture : switches) {
        const Placement at = place(picture.switchWidth, picture.caption, picture.size);
        const pic::SwitchDrawing drawing = drawingOf(picture, at);
        QString columns;
        for (const pic::Contact& contact : drawing.contacts)
            columns += QString::number(contact.column) + QLatin1Char(' ');
        // The program draws its built-in pictures again at its display's
        // ratio, from its own copy of their drawings: they must not drift.
        const QString fileName = QFileInfo(picture.name).fileName();
        if (picture.name.startsWith(QLatin1String("builtin/"))) {
            const pic::SwitchDrawing* builtIn = pic::builtInSwitch(fileName);
            if (!builtIn || !(*builtIn == drawing)) {
                std::fprintf(stderr, "draw_contacts: %s is not drawn as pic::builtInSwitch says: update it to the "
                                     "columns and middle row printed here\n", qPrintable(picture.name));
                ok = false;
            }
        }
        const QImage image = pic::drawSwitch(drawing, 1.0);
        ok = save(image, out.filePath(picture.name)) && ok;
        std::printf("%-24s %-8s %3d %4d %4d %4d %4d  %s\n", qPrintable(picture.name),
                    qPrintable(QLatin1Char('"') + picture.caption + QLatin1Char('"')), at.captionWidth, at.margin,
                    at.left, at.top, drawing.middle, qPrintable(columns));
        if (!previewDir.isEmpty()) {
            const QString base = QFileInfo(picture.name).completeBaseName();
            previewSwitch(image, picture.switchWidth, picture.caption, at)
                .save(QDir(previewDir).filePath(base + QStringLiteral(".png")));
        }
    }

    const struct { const char* name; bool lit; } lamps[] = {
        {"Lampe0.bmp", false}, {"Lampe1.bmp", true}, {"builtin/lamp.bmp", false}};
    for (const auto& lamp : lamps) {
        const QImage image = pic::drawLamp(lamp.lit, 1.0);
        ok = save(image, out.filePath(QString::fromLatin1(lamp.name))) && ok;
        if (!previewDir.isEmpty())
            previewLamp(image).save(QDir(previewDir).filePath(QFileInfo(QString::fromLatin1(lamp.name)).completeBaseName() + QStringLiteral(".png")));
    }
    return ok ? 0 : 1;
}
