// Pictures at a display's ratio: a picture file resampled, the built-in
// pictures drawn anew, both keeping the bottom-left transparency rule, both
// the 96-dpi picture itself at ratio 1, and their memory taken as every
// picture's is.

#include "picture/Contacts.h"
#include "picture/Scaled.h"
#include "picture/Symbols.h"
#include "picture/Picture.h"
#include "picture/PictureMemory.h"
#include "support/Paths.h"
#include "support/Symbols.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

using fixture::picturePath;

const QRgb kKey = qRgb(255, 0, 255); // a ground no drawing colour shares a channel with
const QRgb kInk = qRgb(0, 0, 0);
const QRgb kGreen = qRgb(0, 160, 0);

// A 31x23 picture on the key colour: a 1-px black frame at 2,2, a green
// block with a black pixel in it, a single black pixel and a 1-px diagonal:
// edges on every side, and lines as thin as a picture file has.
QImage sample(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(31, 23, QImage::Format_RGB32);
    image.fill(kKey);
    for (int x = 2; x <= 20; ++x) {
        image.setPixel(x, 2, kInk);
        image.setPixel(x, 18, kInk);
    }
    for (int y = 2; y <= 18; ++y) {
        image.setPixel(2, y, kInk);
        image.setPixel(20, y, kInk);
    }
    for (int y = 5; y <= 12; ++y)
        for (int x = 6; x <= 15; ++x)
            image.setPixel(x, y, kGreen);
    image.setPixel(10, 8, kInk);
    image.setPixel(26, 4, kInk);
    for (int i = 0; i < 10; ++i)
        image.setPixel(22 + i / 2, 10 + i, kInk);
    return image.convertToFormat(format);
}

int expectedLength(int length, double ratio) { return std::max(1, int(std::lround(length * ratio))); }

bool isWhole(double ratio) { return ratio == std::round(ratio); }

// The picture as a control draws it, with its transparent colour left out.
QImage drawn(const QImage& picture)
{
    pic::Picture p;
    p.set(picture);
    return p.drawn();
}

void addRatios()
{
    QTest::addColumn<double>("ratio");
    for (double ratio : {1.0, 1.23, 1.46, 1.5, 2.0, 3.0, 0.8})
        QTest::addRow("%g", ratio) << ratio;
}

// The switch pictures, the lamp and every symbol, as the pages name them, here
// read from the source tree.
const char* const kBuiltIn[] = {"no_102x167.bmp", "nc_123x171.bmp", "double_s1.bmp", "double_s2.bmp",
                                "no_123x165.bmp", "lamp.bmp",       "symbol_OUI.bmp", "symbol_NON.bmp",
                                "symbol_ET.bmp",  "symbol_OU.bmp",  "symbol_NAND.bmp", "symbol_NOR.bmp",
                                "symbol_OUX.bmp"};

QString builtInPath(const char* name) { return picturePath(QStringLiteral("builtin/") + QLatin1String(name)); }

// The committed contacts' digits were drawn in Liberation Serif 1.07 (Debian
// 12's fonts-liberation); Debian 13's is 2.1.5, whose glyphs differ.
bool digitsFaceAsDrawn()
{
    const QFont font(QStringLiteral("Liberation Serif"));
    if (QFontInfo(font).family() != QLatin1String("Liberation Serif"))
        return false;
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    return head.size() >= 8 && qFromBigEndian<quint16>(head.constData() + 4) == 1; // the revision's whole part
}

// Whether `x` is a run of `width` opaque black pixels from `left` on row y,
// with fully transparent pixels on both sides: a line drawn at the grid, not
// one resampled, which would blur into its neighbours.
bool wholeLineAt(const QImage& picture, int left, int width, int y)
{
    for (int x = left; x < left + width; ++x)
        if (picture.pixel(x, y) != 0xff000000u)
            return false;
    return qAlpha(picture.pixel(left - 1, y)) == 0 && qAlpha(picture.pixel(left + width, y)) == 0;
}

} // namespace

class TestScaledPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { pic::testing::clearPictureAllocationFailure(); }

    void fileAtRatio_data() { addRatios(); }
    void fileAtRatio()
    {
        QFETCH(double, ratio);
        const QImage picture = sample();
        const QImage scaled = pic::scaledPicture(picture, ratio);
        QCOMPARE(scaled.size(), QSize(expectedLength(31, ratio), expectedLength(23, ratio)));

        if (ratio == 1.0) {
            // Not even copied: the picture itself.
            QCOMPARE(scaled.cacheKey(), picture.cacheKey());
            return;
        }
        if (isWhole(ratio)) {
            const int n = int(ratio);
            QCOMPARE(scaled.format(), QImage::Format_RGB32);
            for (int y = 0; y < scaled.height(); ++y)
                for (int x = 0; x < scaled.width(); ++x)
                    QCOMPARE(scaled.pixel(x, y), picture.pixel(x / n, y / n));
            return;
        }

        // Smoothed: the key colour gives nothing to the edges, which fade
        // out in alpha instead; no pixel carries any of its red or blue.
        QCOMPARE(scaled.format(), QImage::Format_ARGB32);
        QCOMPARE(scaled.pixel(0, scaled.height() - 1), 0u);
        double ink = 0;
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                const QRgb pixel = scaled.pixel(x, y);
                ink += qAlpha(pixel) / 255.0;
                if (qAlpha(pixel) == 0)
                    continue;
                QVERIFY2(qRed(pixel) == 0 && qBlue(pixel) == 0,
                         qPrintable(QStringLiteral("key colour in %1,%2: %3").arg(x).arg(y).arg(pixel, 8, 16)));
            }
        }
        // As much is drawn as before, only larger.
        int drawn96 = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 31; ++x)
                drawn96 += picture.pixel(x, y) != kKey;
        const double expected = drawn96 * scaled.width() * scaled.height() / (31.0 * 23.0);
        QVERIFY2(std::abs(ink - expected) < 0.01 * expected, qPrintable(QString::number(ink / expected)));
        // Wherever a new pixel lies wholly within one old one it has its colour exactly.
        QCOMPARE(scaled.pixelColor(int(12 * ratio), int(6 * ratio)), QColor(kGreen));
        QCOMPARE(qAlpha(scaled.pixel(int(25 * ratio), int(20 * ratio))), 0);
    }

    // What a control draws: transparent where the key was, the rest kept,
    // whatever the file's format, and the same whether the picture is made
    // transparent before it is scaled or after.
    void fileDrawnByAControl_data() { addRatios(); }
    void fileDrawnByAControl()
    {
        QFETCH(double, ratio);
        const QImage reference = drawn(pic::scaledPicture(sample(), ratio));
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8}) {
            const QImage shown = drawn(pic::scaledPicture(sample(format), ratio));
            QCOMPARE(shown.size(), QSize(expectedLength(31, ratio), expectedLength(23, ratio)));
            QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(shown.pixel(shown.width() - 1, shown.height() - 1)), 0);
            QCOMPARE(shown.pixelColor(int(12 * ratio), int(6 * ratio)), QColor(kGreen));
            QCOMPARE(shown, reference);
        }
        QCOMPARE(drawn(pic::scaledPicture(pic::transparentByBottomLeft(sample()), ratio)), reference);
    }

    // Every copy is taken as every picture's memory is: whichever allocation
    // fails, the result is EOutOfMemory, and nothing else goes wrong.
    void fileOutOfMemory_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("format");
        QTest::newRow("whole") << 2.0 << int(QImage::Format_RGB32);
        QTest::newRow("smoothed") << 1.46 << int(QImage::Format_RGB32);
        QTest::newRow("whole, converted") << 3.0 << int(QImage::Format_Indexed8);
        QTest::newRow("smoothed, converted") << 1.23 << int(QImage::Format_Indexed8);
    }
    void fileOutOfMemory()
    {
        QFETCH(double, ratio);
        QFETCH(int, format);
        const QImage picture = sample(QImage::Format(format));
        int failed = 0;
        for (;; ++failed) {
            pic::testing::failPictureAllocation(failed);
            try {
                const QImage scaled = pic::scaledPicture(picture, ratio);
                QCOMPARE(scaled.size(), QSize(expectedLength(31, ratio), expectedLength(23, ratio)));
                break;
            } catch (const pic::EOutOfMemory&) {
            }
        }
        QVERIFY(failed >= 1);
    }

    void nullPicture() { QVERIFY(pic::scaledPicture(QImage(), 1.5).isNull()); }

    void builtInAtRatio_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("ratio");
        for (const char* name : kBuiltIn)
            for (double ratio : {1.0, 1.23, 1.46, 1.5, 2.0, 3.0})
                QTest::addRow("%s %g", name, ratio) << QString::fromLatin1(name) << ratio;
    }
    void builtInAtRatio()
    {
        QFETCH(QString, name);
        QFETCH(double, ratio);
        const QImage committed = QImage(builtInPath(name.toLatin1().constData())).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!committed.isNull());
        const QImage picture =
            pic::builtInPicture(picturePath(QStringLiteral("builtin/") + name), ratio, fixture::symbolDrawing(name));
        QCOMPARE(picture.size(),
                 QSize(expectedLength(committed.width(), ratio), expectedLength(committed.height(), ratio)));
        if (ratio == 1.0) {
            QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), committed);
            return;
        }
        // Drawn on a transparent ground, the bottom-left pixel its colour.
        QCOMPARE(picture.format(), QImage::Format_ARGB32);
        QCOMPARE(picture.pixel(0, picture.height() - 1), 0u);
        QCOMPARE(drawn(picture).pixel(0, 0), 0u);

        // Drawn at the ratio, not resampled: the straight lines are whole
        // pixels, as wide as the ratio makes them, with nothing beside them.
        auto at = [ratio](int v) { return int(std::lround(v * ratio)); };
        auto length = [ratio](int v) { return std::max(1, int(std::lround(v * ratio))); };
        if (name.startsWith(QLatin1String("symbol_"))) {
            // The outline's left and right sides, across the middle row.
            const int row = at(70);
            QVERIFY(wholeLineAt(picture, at(28), length(2), row));
            QVERIFY(wholeLineAt(picture, at(28) + length(70) - length(2), length(2), row));
        } else if (const pic::SwitchDrawing* drawing = pic::builtInSwitch(name)) {
            // Each terminal line, on the first and last rows.
            for (const pic::Contact& contact : drawing->contacts) {
                QVERIFY(wholeLineAt(picture, at(contact.column), length(2), 0));
                QVERIFY(wholeLineAt(picture, at(contact.column), length(2), picture.height() - 1));
            }
        } else {
            // The lamp: the cap's bottom rests on the same row, nothing below it.
            const int below = at(179);
            bool capEnds = false;
            for (int x = 0; x < picture.width(); ++x) {
                QCOMPARE(qAlpha(picture.pixel(x, below)), 0);
                capEnds = capEnds || qAlpha(picture.pixel(x, below - 1)) == 255;
            }
            QVERIFY(capEnds);
        }
    }

    // The committed pictures are what the same drawings give at ratio 1.
    void committedAreTheDrawings()
    {
        for (const char* name : kBuiltIn) {
            const QString file = QString::fromLatin1(name);
            QImage drawing;
            if (file.startsWith(QLatin1String("symbol_")))
                drawing = fixture::symbolDrawing(file)(1.0);
            else if (const pic::SwitchDrawing* s = pic::builtInSwitch(file))
                drawing = pic::drawSwitch(*s, 1.0);
            else
                drawing = pic::drawLamp(false, 1.0);
            const bool digits = pic::builtInSwitch(file) != nullptr;
            if (digits && !digitsFaceAsDrawn())
                continue; // the contacts' digits need the face they were drawn in
            QCOMPARE(drawing, QImage(builtInPath(name)).convertToFormat(QImage::Format_RGB32));
        }
    }

    void builtInOutOfMemory()
    {
        for (const char* name : {"double_s1.bmp", "lamp.bmp", "symbol_NAND.bmp"}) {
            pic::testing::failPictureAllocation(0);
            QVERIFY_THROWS_EXCEPTION(pic::EOutOfMemory, pic::builtInPicture(builtInPath(name), 1.5,
                                                                            fixture::symbolDrawing(QLatin1String(name))));
        }
    }
};

QTEST_MAIN(TestScaledPictures)
#include "tst_scaledpictures.moc"
