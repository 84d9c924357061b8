// Checks the committed gate-symbol pictures and the program icon pixel by
// pixel against the symbols' geometry, and the icon's other sizes.

#include "app/Icon.h"
#include "pages/Kinds.h"
#include "support/Paths.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// qRgb() sets alpha to 255, and so does pixel() on a Format_RGB32 image, so these constants
// compare equal to loaded symbol pixels without masking.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kLightGrey = qRgb(192, 192, 192);
const QRgb kDarkGrey = qRgb(128, 128, 128);
const QRgb kRed = qRgb(255, 0, 0);

// The order matters as well as the colours: fileFormat() compares this list entry by entry with
// the table stored in each bitmap.
const QVector<QRgb> kPalette16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// Turns each gate kind into a string and drops its other arguments. The resulting names serve as
// file name parts, hash keys and test row names, so they must match the picture files exactly.
#define VERLANOR_GATE_NAME(kind, ...) #kind,
const char* const kGates[] = {VERLANOR_GATE_KINDS(VERLANOR_GATE_NAME)};
#undef VERLANOR_GATE_NAME

// The upper right of the outline's inside, where the qualifying symbol stands.
const QRect kSignArea(QPoint(30, 3), QPoint(95, 51));

using fixture::picturePath;

// A file that can't be opened gives an empty array, which the size checks at the start of
// fileFormat() and iconFiles() report before any offset is read.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Assembles a little-endian number of up to four bytes. The caller must have checked that offset +
// size lies within `bytes`.
quint32 le(const QByteArray& bytes, int offset, int size)
{
    quint32 value = 0;
    // Starts at the highest byte so that each shift makes room for the next lower one: 80 00 00 00
    // gives 128. The quint8 cast keeps bytes from 0x80 up from being sign-extended.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

// Reads `count` palette entries (blue, green, red, reserved) at `offset`.
QVector<QRgb> paletteAt(const QByteArray& bytes, int offset, int count)
{
    QVector<QRgb> palette;
    for (int i = 0; i < count; ++i) {
        const int at = offset + 4 * i;
        // The file stores blue first, so the bytes are picked in reverse: 00 00 80 00 becomes
        // qRgb(128, 0, 0). The reserved byte is skipped.
        palette << qRgb(quint8(bytes.at(at + 2)), quint8(bytes.at(at + 1)), quint8(bytes.at(at)));
    }
    return palette;
}

// The outline, the output and the input lines.
bool inFrame(int x, int y, int inputs)
{
    // A rectangle from (28,1) to (97,110) with sides two pixels thick; its inside is not part of
    // the frame.
    const bool outline = x >= 28 && x <= 97 && y >= 1 && y <= 110
                         && (x <= 29 || x >= 96 || y <= 2 || y >= 109);
    // Overlaps the outline's right side and has no right limit, so the line must run on to the
    // picture's edge.
    const bool output = x >= 96 && (y == 52 || y == 53);
    // One input sits on the output's rows; any other value of `inputs` means two lines, at rows
    // 21-22 and 89-90. Both kinds start at the left edge.
    const bool input = x <= 29
                       && (inputs == 1 ? (y == 52 || y == 53)
                                       : (y == 21 || y == 22 || y == 89 || y == 90));
    return outline || output || input;
}

// The 2-px 45-degree negation line from (98,39) to (110,51).
bool inIndicator(int x, int y)
{
    // Each column holds two pixels, one above the other: x 98 has rows 39 and 40, x 110 has rows
    // 51 and 52.
    const int step = x - 98;
    return step >= 0 && step <= 12 && (y == 39 + step || y == 40 + step);
}

// Compares `image` with `expected` on the pixels of `area` that `where`
// accepts; returns an empty string, or the count and the first few misses.
QString mismatches(const QImage& image, const QRect& area, const std::function<bool(int, int)>& where,
                   const std::function<QRgb(int, int)>& expected)
{
    // `area` must lie inside both images, since pixel() is called without a bounds check. The
    // comparison includes alpha, while the message shows only the red, green and blue digits.
    int count = 0;
    QStringList first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!where(x, y) || image.pixel(x, y) == expected(x, y))
                continue;
            // The increment is part of the condition, so every miss is counted although only the
            // first five, in row order, are spelled out.
            if (++count <= 5)
                first << QStringLiteral("(%1,%2) is #%3, not #%4")
                             .arg(x).arg(y)
                             .arg(image.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                             .arg(expected(x, y) & 0xffffff, 6, 16, QLatin1Char('0'));
        }
    }
    return count ? QStringLiteral("%1 pixels differ: %2").arg(count).arg(first.join(QStringLiteral("; "))) : QString();
}

// The filter for callers that want each pixel of the area compared.
bool everywhere(int, int) { return true; }

// Enclosed white regions (4-connected, not reachable from outside `box`)
// inside `box`, each given by its bounding rectangle and its row widths.
struct Hole {
    QRect bounds;
    QMap<int, int> rowWidths;
};

// Labels the white pixels by flood filling: first the outside, then each white pixel still
// unlabelled starts a new hole. The pixels just around `box` must exist in the image, and the
// top-left one of them should be white.
QVector<Hole> holesIn(const QImage& image, const QRect& box)
{
    // One extra pixel on each side lets the outside fill run right round the drawing and enter
    // from every edge, even where the drawing touches `box`.
    const QRect area = box.adjusted(-1, -1, 1, 1);
    QVector<int> label(area.width() * area.height(), 0); // 0 unvisited, -1 outside, n hole n
    auto index = [&](const QPoint& p) { return (p.y() - area.top()) * area.width() + p.x() - area.left(); };
    // Fills from `seed` with an explicit stack and returns the bounds of what it reached. Only the
    // four direct neighbours are followed, so a diagonal line of dark pixels is enough to close
    // off a region.
    auto flood = [&](QPoint seed, int mark) {
        QVector<QPoint> stack{seed};
        // Pixels are labelled when pushed, not when popped, so none enters the stack twice.
        label[index(seed)] = mark;
        QRect bounds;
        while (!stack.isEmpty()) {
            const QPoint p = stack.takeLast();
            bounds |= QRect(p, p);
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + d;
                if (area.contains(q) && label[index(q)] == 0 && image.pixel(q) == kWhite) {
                    label[index(q)] = mark;
                    stack << q;
                }
            }
        }
        return bounds;
    };
    // Has to come before the scan; otherwise the white around the drawing would be taken for a
    // hole.
    flood(area.topLeft(), -1);
    QVector<Hole> holes;
    // The scan goes row by row, so holes come out ordered by their topmost row. ampersand() relies
    // on this to tell the upper hole from the lower one.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (label[index(QPoint(x, y))] != 0 || image.pixel(x, y) != kWhite)
                continue;
            Hole hole;
            // The hole is appended only after its widths are counted, so size() + 1 is its label
            // both here and in the loop below.
            hole.bounds = flood(QPoint(x, y), int(holes.size()) + 1);
            // Counts only pixels with this hole's label, since the bounding rectangle can also
            // take in strokes or parts of other regions. The map is sorted by row, so first() is
            // the top row's width and last() the bottom's.
            for (int row = hole.bounds.top(); row <= hole.bounds.bottom(); ++row)
                for (int col = hole.bounds.left(); col <= hole.bounds.right(); ++col)
                    hole.rowWidths[row] += label[index(QPoint(col, row))] == int(holes.size()) + 1;
            holes << hole;
        }
    }
    return holes;
}

// Greys count as drawn too, so softened edges widen the result. An area that is all white gives a
// null rectangle.
QRect nonWhiteBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != kWhite)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// One single-coloured rectangle of the 32x32 icon. `name` becomes the test row's name, and both
// corners of `pixels` are included.
struct IconElement {
    const char* name;
    QRect pixels;
    QRgb colour;
};

// The icon as described: every pixel not listed here is transparent.
const QVector<IconElement>& iconDescription()
{
    // Rectangles may overlap only where they agree in colour, because iconElements() checks each
    // one in full. That is why the right shadow is split around row 15: the red output line
    // crosses it at (23,15).
    static const QVector<IconElement> elements = {
        {"outline top", QRect(QPoint(8, 3), QPoint(22, 3)), kRed},
        {"outline bottom", QRect(QPoint(8, 27), QPoint(22, 27)), kRed},
        {"outline left", QRect(QPoint(8, 3), QPoint(8, 27)), kRed},
        {"outline right", QRect(QPoint(22, 3), QPoint(22, 27)), kRed},
        {"shadow right above the output", QRect(QPoint(23, 4), QPoint(23, 14)), kDarkGrey},
        {"shadow right below the output", QRect(QPoint(23, 16), QPoint(23, 28)), kDarkGrey},
        {"shadow bottom", QRect(QPoint(9, 28), QPoint(23, 28)), kDarkGrey},
        {"equals upper bar", QRect(QPoint(13, 8), QPoint(16, 8)), kRed},
        {"equals lower bar", QRect(QPoint(13, 10), QPoint(16, 10)), kRed},
        {"one upright", QRect(QPoint(19, 6), QPoint(19, 11)), kRed},
        {"one flag", QRect(QPoint(18, 7), QPoint(18, 7)), kRed},
        {"upper input", QRect(QPoint(2, 7), QPoint(8, 7)), kRed},
        {"upper input silver", QRect(QPoint(3, 8), QPoint(7, 8)), kLightGrey},
        {"lower input", QRect(QPoint(2, 23), QPoint(8, 23)), kRed},
        {"lower input silver", QRect(QPoint(3, 24), QPoint(7, 24)), kLightGrey},
        {"output over the shadow", QRect(QPoint(22, 15), QPoint(28, 15)), kRed},
        {"output grey", QRect(QPoint(23, 16), QPoint(23, 16)), kDarkGrey},
        {"output silver", QRect(QPoint(24, 16), QPoint(29, 16)), kLightGrey},
    };
    return elements;
}

} // namespace

// Qt Test runs initTestCase() once before the other slots, and they read the images and bytes it
// stores. Each `_data` slot fills a table, and the slot of the same name without the suffix then
// runs once per row.
class SymbolPictures : public QObject {
    Q_OBJECT

    QHash<QString, QImage> m_symbols;
    // The files' raw bytes are kept besides the images because converting to RGB32 drops the
    // header fields and palette that fileFormat() checks.
    QHash<QString, QByteArray> m_symbolFiles;
    QByteArray m_icoFile;
    QImage m_ico;
    QImage m_png;

private slots:
    // Loads everything the tests share. A failure here stops the run, so the tests can count on
    // each gate having an entry in both hashes.
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("VERLANOR_SOURCE_DIR"), "VERLANOR_SOURCE_DIR is not set");
        for (const char* gate : kGates) {
            const QString path = picturePath(QStringLiteral("builtin/symbol_%1.bmp").arg(QLatin1String(gate)));
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            // One common format makes pixel() results comparable with the constants above,
            // whatever format the bitmap was loaded in.
            m_symbols.insert(QLatin1String(gate), image.convertToFormat(QImage::Format_RGB32));
            m_symbolFiles.insert(QLatin1String(gate), readBytes(path));
        }
        m_icoFile = readBytes(picturePath(QStringLiteral("verlanor.ico")));
        m_ico = icoImage(32);
        // ARGB32 keeps the transparency that the icon tests look at. Converting a null image gives
        // a null image, so a failed load is still caught below.
        m_png = QImage(picturePath(QStringLiteral("verlanor.png"))).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!m_ico.isNull());
        QVERIFY(!m_png.isNull());
    }

    void fileFormat_data()
    {
        QTest::addColumn<QString>("gate");
        for (const char* gate : kGates)
            QTest::newRow(gate) << QString::fromLatin1(gate);
    }

    // 128x114, 4 bits per pixel with the standard palette, drawn only in
    // black, white and the two greys, the bottom-left pixel (the transparent
    // colour) white and the last row blank.
    void fileFormat()
    {
        QFETCH(QString, gate);
        const QByteArray bytes = m_symbolFiles.value(gate);
        // The 14-byte file header, a 40-byte info header and 16 palette entries of 4 bytes;
        // shorter data would make the reads below run past the end.
        QVERIFY(bytes.size() >= 54 + 64);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // Offsets 18, 22, 28 and 30 hold the width, height, bits per pixel and compression, where
        // 0 means uncompressed.
        QCOMPARE(le(bytes, 18, 4), 128u);
        QCOMPARE(le(bytes, 22, 4), 114u);
        QCOMPARE(le(bytes, 28, 2), 4u);
        QCOMPARE(le(bytes, 30, 4), 0u);
        // The palette follows the info header, whose own length is stored at offset 14: a length
        // of 40 puts it at 54.
        QCOMPARE(paletteAt(bytes, 14 + int(le(bytes, 14, 4)), 16), kPalette16);

        const QImage& image = m_symbols[gate];
        QCOMPARE(image.size(), QSize(128, 114));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours << image.pixel(x, y);
        // Allows no colour beyond the four, but doesn't require each of them to appear.
        QVERIFY((colours - QSet<QRgb>{kBlack, kWhite, kLightGrey, kDarkGrey}).isEmpty());
        QCOMPARE(image.pixel(0, 113), kWhite);
        const QString misses = mismatches(image, QRect(0, 113, 128, 1), everywhere, [](int, int) { return kWhite; });
        QVERIFY2(misses.isEmpty(), qPrintable(misses));
    }

    // Written out by hand, unlike the rows of fileFormat(): a gate added to VERLANOR_GATE_KINDS
    // needs its own row here to have its frame checked.
    void frameAndIndicator_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<bool>("negated");
        QTest::newRow("OUI") << "OUI" << 1 << false;
        QTest::newRow("NON") << "NON" << 1 << true;
        QTest::newRow("ET") << "ET" << 2 << false;
        QTest::newRow("OU") << "OU" << 2 << false;
        QTest::newRow("NAND") << "NAND" << 2 << true;
        QTest::newRow("NOR") << "NOR" << 2 << true;
        QTest::newRow("OUX") << "OUX" << 2 << false;
    }

    // Everywhere but the qualifying symbol's area, a picture holds exactly
    // the outline, the output, its inputs and, if negated, the indicator.
    void frameAndIndicator()
    {
        QFETCH(QString, gate);
        QFETCH(int, inputs);
        QFETCH(bool, negated);
        const QImage& image = m_symbols[gate];
        // White is expected wherever neither frame nor indicator is, so stray pixels fail as well
        // as missing ones. The indicator starts at x 98, outside the excluded area, which ends at
        // x 95.
        const QString misses = mismatches(
            image, image.rect(), [](int x, int y) { return !kSignArea.contains(x, y); },
            [&](int x, int y) { return inFrame(x, y, inputs) || (negated && inIndicator(x, y)) ? kBlack : kWhite; });
        QVERIFY2(misses.isEmpty(), qPrintable(misses));
        // The indicator's ends touch the outline and the output line.
        QCOMPARE(image.pixel(98, 39) == kBlack, negated);
        QCOMPARE(image.pixel(110, 51) == kBlack, negated);
    }

    void exactSigns_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QString>("sign");
        QTest::newRow("OUI") << "OUI" << "1";
        QTest::newRow("NON") << "NON" << "1";
        QTest::newRow("OU") << "OU" << ">=1";
        QTest::newRow("NOR") << "NOR" << ">=1";
        QTest::newRow("OUX") << "OUX" << "=1";
    }

    // The 1, >=1 and =1 symbols are fully determined; compare the whole
    // sign area with them.
    void exactSigns()
    {
        QFETCH(QString, gate);
        QFETCH(QString, sign);
        // Reaches from (0,0) to the sign area's bottom right corner, 96x52, so the drawing below
        // can use the picture's own coordinates.
        QImage expected(kSignArea.right() + 1, kSignArea.bottom() + 1, QImage::Format_RGB32);
        expected.fill(kWhite);
        auto fill = [&](int x0, int y0, int x1, int y1) {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    expected.setPixel(x, y, kBlack);
        };
        // The bold one: 3-px stem on the right, a stepped flag at the top
        // left and a light-grey pixel in each step.
        const int one = sign == QLatin1String("1") ? 74 : 80;
        fill(one + 4, 13, one + 6, 29);
        fill(one + 3, 15, one + 6, 15);
        fill(one, 16, one + 6, 17);
        expected.setPixel(one + 3, 14, kLightGrey);
        expected.setPixel(one + 2, 15, kLightGrey);
        if (sign == QLatin1String(">=1")) {
            // 1-px strokes, one pixel per column, each on the nearest row to the ideal line.
            const int strokes[][4] = {{65, 12, 76, 19}, {75, 20, 64, 27}, {76, 22, 65, 29}};
            for (const auto& s : strokes) {
                const int step = s[2] > s[0] ? 1 : -1;
                // Ending at s[2] + step includes the last column in either direction. In the first
                // stroke x 70 gives 5 * 7 / 11 = 3.18, rounded to 3, so row 15; the second runs
                // leftwards and gives row 23 there.
                for (int x = s[0]; x != s[2] + step; x += step)
                    expected.setPixel(x, s[1] + int(std::lround(double((x - s[0]) * (s[3] - s[1])) / (s[2] - s[0]))), kBlack);
            }
        } else if (sign == QLatin1String("=1")) {
            fill(69, 21, 77, 22);
            fill(69, 25, 77, 26);
        }
        const QString misses = mismatches(m_symbols[gate], kSignArea, everywhere,
                                          [&](int x, int y) { return expected.pixel(x, y); });
        QVERIFY2(misses.isEmpty(), qPrintable(misses));
    }

    void ampersand_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::newRow("ET") << "ET";
        QTest::newRow("NAND") << "NAND";
    }

    void ampersand()
    {
        QFETCH(QString, gate);
        const QImage& image = m_symbols[gate];
        const QRect box(QPoint(55, 6), QPoint(93, 44));
        // Besides fixing the sign's position, this proves that the pixels just around `box` are
        // white, which holesIn() needs for its outside fill.
        QCOMPARE(nonWhiteBounds(image, kSignArea), box);

        // A small upper hole of about 6x6 and a triangular lower one.
        const QVector<Hole> holes = holesIn(image, box);
        // A failed QCOMPARE leaves the function, so the two index accesses below are reached only
        // when both holes exist.
        QCOMPARE(holes.size(), 2);
        const Hole& upper = holes[0];
        QCOMPARE(upper.bounds.top(), 13);
        QCOMPARE(upper.bounds.bottom(), 19);
        QVERIFY2(upper.bounds.width() >= 5 && upper.bounds.width() <= 8, qPrintable(QString::number(upper.bounds.width())));
        const Hole& lower = holes[1];
        QCOMPARE(lower.bounds.top(), 29);
        QCOMPARE(lower.bounds.bottom(), 36);
        int widest = 0;
        for (int width : lower.rowWidths)
            widest = std::max(widest, width);
        // With a widest row of 9, the top row may be at most 4 pixels wide and the bottom row must
        // be at least 5.
        QVERIFY2(2 * lower.rowWidths.first() < widest && lower.rowWidths.last() > widest / 2,
                 "the lower hole should narrow to a point at its top");

        // The arm: begins at y 26 right of the upper loop, reaches x 90 there.
        QCOMPARE(nonWhiteBounds(image, QRect(QPoint(86, 6), QPoint(92, 35))).top(), 26);
        // Limited to rows 26-29, so that the foot, which extends to x 93 further down, can't count
        // as the arm's end.
        QCOMPARE(nonWhiteBounds(image, QRect(QPoint(80, 26), QPoint(95, 29))).right(), 90);
        // The foot reaches the right edge at about y 38.
        QVERIFY(image.pixel(93, 38) != kWhite);
        // Looks at column 93 alone: its topmost drawn pixel is where the foot meets the right
        // edge.
        const int footTop = nonWhiteBounds(image, QRect(QPoint(93, 6), QPoint(93, 44))).top();
        QVERIFY2(footTop >= 36 && footTop <= 40, qPrintable(QString::number(footTop)));

        // Both greys soften the edges.
        int light = 0, dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                // The comparison adds 1 or 0, so each total is a pixel count.
                light += image.pixel(x, y) == kLightGrey;
                dark += image.pixel(x, y) == kDarkGrey;
            }
        QVERIFY(light > 0);
        QVERIFY(dark > 0);
    }

    void negationAddsOnlyTheIndicator_data()
    {
        QTest::addColumn<QString>("negated");
        QTest::addColumn<QString>("plain");
        QTest::newRow("NON = OUI + indicator") << "NON" << "OUI";
        QTest::newRow("NAND = ET + indicator") << "NAND" << "ET";
        QTest::newRow("NOR = OU + indicator") << "NOR" << "OU";
    }

    void negationAddsOnlyTheIndicator()
    {
        QFETCH(QString, negated);
        QFETCH(QString, plain);
        const QImage& base = m_symbols[plain];
        // Compares whole pictures, sign area included, so the sign may not shift or change when
        // the gate is negated. The reference to `base` stays valid because looking up a key
        // already loaded inserts nothing into the hash.
        const QString misses = mismatches(m_symbols[negated], base.rect(), everywhere, [&](int x, int y) {
            return inIndicator(x, y) ? kBlack : base.pixel(x, y);
        });
        QVERIFY2(misses.isEmpty(), qPrintable(misses));
    }

    void exclusiveOrDiffersFromOrOnlyInTheSign()
    {
        const QImage& ou = m_symbols[QStringLiteral("OU")];
        const QImage& oux = m_symbols[QStringLiteral("OUX")];
        // Covers the > strokes and the = bars but not the digit, which starts at x 80 and so has
        // to be identical in both pictures.
        const QRect sign(QPoint(64, 12), QPoint(77, 29));
        const QString misses = mismatches(oux, oux.rect(), [&](int x, int y) { return !sign.contains(x, y); },
                                          [&](int x, int y) { return ou.pixel(x, y); });
        QVERIFY2(misses.isEmpty(), qPrintable(misses));
        // Without this, two identical pictures would pass.
        QVERIFY(oux.copy(sign) != ou.copy(sign));
    }

    // A real Windows icon: the icon at each of Windows' sizes in 32-bit
    // colour, its images one after another as the directory lists them, each
    // a bitmap with its AND mask but the 256-px one, a PNG as Windows writes
    // it; the PNG carries alpha.
    void iconFiles()
    {
        const QByteArray& ico = m_icoFile;
        QVERIFY(ico.size() >= 6);
        QCOMPARE(le(ico, 0, 2), 0u);
        QCOMPARE(le(ico, 2, 2), 1u);
        const int count = int(le(ico, 4, 2));
        QList<int> sizes;
        // Where the first image must start: after the 6-byte header and 16 bytes per directory
        // entry, so at 134 for eight entries.
        quint32 next = 6 + 16 * quint32(count);
        for (int i = 0; i < count; ++i) {
            const int entry = 6 + 16 * i;
            QVERIFY(ico.size() >= entry + 16);
            // The size is stored in one byte, so 256 is written as 0. The height byte is held to
            // the same rule on the next line.
            const int size = quint8(ico[entry]) ? quint8(ico[entry]) : 256;
            QCOMPARE(quint8(ico[entry + 1]), quint8(size % 256));
            QCOMPARE(le(ico, entry + 6, 2), 32u); // bits per pixel
            const quint32 bytes = le(ico, entry + 8, 4), image = le(ico, entry + 12, 4);
            // Each image must start exactly where the one before it ended, which rules out gaps
            // and overlaps.
            QCOMPARE(image, next);
            next += bytes;
            QVERIFY(quint32(ico.size()) >= next);
            if (size == 256) {
                QVERIFY(ico.mid(int(image), 8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
            } else {
                QCOMPARE(le(ico, int(image), 4), 40u);
                QCOMPARE(le(ico, int(image) + 4, 4), quint32(size));
                QCOMPARE(le(ico, int(image) + 8, 4), quint32(2 * size)); // colour bitmap and mask
                QCOMPARE(le(ico, int(image) + 14, 2), 32u);
                // Header, then per row 4 bytes a pixel plus one mask bit a pixel padded to 4
                // bytes. Size 16 gives 40 + 16 * (64 + 4) = 1128; size 48 needs 8 mask bytes a row
                // and gives 40 + 48 * (192 + 8) = 9640.
                QCOMPARE(bytes, quint32(40 + size * (4 * size + (size + 31) / 32 * 4)));
            }
            sizes << size;
        }
        // Nothing may follow the last image.
        QCOMPARE(quint32(ico.size()), next);
        QCOMPARE(sizes, (QList<int>{16, 20, 24, 32, 40, 48, 64, 256}));

        QCOMPARE(m_ico.size(), QSize(32, 32));
        QCOMPARE(m_png.size(), QSize(32, 32));
        // Reads the file again because m_png was converted to ARGB32 and would report an alpha
        // channel whatever the file holds.
        QVERIFY(QImage(picturePath(QStringLiteral("verlanor.png"))).hasAlphaChannel());
    }

    void iconElements_data()
    {
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QRgb>("colour");
        for (const IconElement& element : iconDescription())
            QTest::newRow(element.name) << element.pixels << element.colour;
    }

    void iconElements()
    {
        QFETCH(QRect, pixels);
        QFETCH(QRgb, colour);
        for (const QImage* icon : {&m_png, &m_ico}) {
            // The expected alpha is 255, so a listed pixel has to be opaque as well as of the
            // right colour.
            const QString misses = mismatches(*icon, pixels, everywhere, [&](int, int) { return colour | 0xff000000u; });
            QVERIFY2(misses.isEmpty(), qPrintable((icon == &m_png ? "png: " : "ico: ") + misses));
        }
    }

    // Everything else, the body's inside included, is transparent, and the
    // two files hold the same picture.
    void iconBackgroundIsTransparent()
    {
        auto drawn = [](int x, int y) {
            for (const IconElement& element : iconDescription())
                if (element.pixels.contains(x, y))
                    return true;
            return false;
        };
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb png = m_png.pixel(x, y), ico = m_ico.pixel(x, y);
                // Colours are compared only where something shows, since a fully transparent pixel
                // may hold any colour values.
                QCOMPARE(qAlpha(png), qAlpha(ico));
                if (qAlpha(png) != 0)
                    QCOMPARE(png, ico);
                // Exactly one of the two must hold: transparent, or covered by an element.
                // Together with iconElements() this settles all 1024 pixels.
                QVERIFY2((qAlpha(png) == 0) != drawn(x, y), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            }
        }
    }

    // The prefix keeps the row names distinct for sizes in both lists, such as 16 and 256.
    void iconSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("windows");
        for (int size : {16, 22, 24, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("theme %1 px").arg(size))) << size << false;
        for (int size : {16, 20, 24, 32, 40, 48, 64, 256})
            QTest::newRow(qPrintable(QStringLiteral("Windows %1 px").arg(size))) << size << true;
    }

    // The other sizes, the desktop icon theme's and the Windows icon's, stay
    // crisp: every pixel fully transparent or fully opaque in one of the
    // icon's three colours, each of which shows. The multiples of 32 are the
    // icon scaled up, block for block, and a size in both is the same picture.
    // The program draws each file's picture, at the same size.
    void iconSizes()
    {
        QFETCH(int, size);
        QFETCH(bool, windows);
        const QString path = picturePath(QStringLiteral("icons/verlanor_%1.png").arg(size));
        QImage image;
        if (windows) {
            image = icoImage(size);
        } else {
            const QImage file(path);
            QVERIFY2(!file.isNull(), qPrintable(path));
            QVERIFY(file.hasAlphaChannel());
            image = file.convertToFormat(QImage::Format_ARGB32);
        }
        // Also catches a size that icoImage() didn't find: a null image measures 0x0, and the test
        // stops before reading pixels.
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(app::drawIcon(size), image);
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255,
                         qPrintable(QStringLiteral("(%1,%2) is partly transparent").arg(x).arg(y)));
                // All fully transparent pixels count as one colour, so whatever values they hold
                // don't enlarge the set.
                colours << (qAlpha(pixel) == 0 ? QRgb(0) : pixel);
                if (size % 32 == 0) {
                    // Integer division maps each block of size / 32 pixels to one source pixel: at
                    // 256, x 96 to 103 all read column 12.
                    const QRgb expected = m_png.pixel(x * 32 / size, y * 32 / size);
                    QVERIFY2(qAlpha(expected) == qAlpha(pixel) && (qAlpha(pixel) == 0 || expected == pixel),
                             qPrintable(QStringLiteral("(%1,%2) is not the scaled icon").arg(x).arg(y)));
                }
            }
        }
        // The sets must be equal, so each of the three colours and transparency has to occur, and
        // nothing else may.
        QCOMPARE(colours, (QSet<QRgb>{0, kRed | 0xff000000u, kDarkGrey | 0xff000000u, kLightGrey | 0xff000000u}));
        // Sizes without a theme file, which only the Windows icon has, skip this comparison.
        if (windows && QFile::exists(path))
            QVERIFY2(image == QImage(path).convertToFormat(QImage::Format_ARGB32), "differs from the theme's");
    }

private:
    // The image of the given size in verlanor.ico, or a null image.
    QImage icoImage(int size) const
    {
        QImageReader reader(picturePath(QStringLiteral("verlanor.ico")));
        // Takes the first image whose decoded size fits. One that can't be decoded measures 0x0
        // and is passed over, while a failed jump ends the search.
        for (int i = 0; i < reader.imageCount(); ++i) {
            if (!reader.jumpToImage(i))
                break;
            const QImage image = reader.read();
            if (image.size() == QSize(size, size))
                return image.convertToFormat(QImage::Format_ARGB32);
        }
        return QImage();
    }
};

// Runs the tests without a GUI application object; QImage and QImageReader need no display.
QTEST_GUILESS_MAIN(SymbolPictures)
#include "tst_symbols.moc"
