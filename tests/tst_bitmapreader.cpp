// The bitmap reader against hand-built files and names that are not regular
// files, and, as a test of its own (argument "bmpsuite"), against the BMP
// Suite and damaged copies of its files. The suite is not part of the
// program's sources: it is looked for in VERLANOR_BMPSUITE_DIR, else beside
// the source folder in ../shared/bmpsuite.

#include "picture/BitmapReader.h"
#include "support/Bitmaps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace pic;
using namespace std::chrono_literals;

namespace {

// The environment variable wins over the path compiled in as VERLANOR_DEFAULT_BMPSUITE_DIR. The
// folder is not checked here; main() does that by looking for index.tsv before the suite's tests
// start.
QString suiteDir()
{
    return QDir::cleanPath(qEnvironmentVariable("VERLANOR_BMPSUITE_DIR", QStringLiteral(VERLANOR_DEFAULT_BMPSUITE_DIR)));
}

// A file that cannot be opened ends the whole run through qFatal, so callers get bytes and never
// need to tell a missing file from an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

// `name` is relative to the suite's folder and uses forward slashes, as in "g/pal8.bmp", the same
// form as the first column of the index.
QByteArray suiteFile(const QString& name) { return fileBytes(suiteDir() + u'/' + name); }

// What a read gives, by name: "image", "null" or the exception class.
QString outcomeOf(const std::function<QImage()>& read, QImage* image = nullptr, QString* message = nullptr)
{
    try {
        const QImage result = read();
        if (image)
            *image = result;
        // A null image is an outcome of its own, apart from any exception: readingByName() expects
        // it for an empty file.
        return result.isNull() ? QStringLiteral("null") : QStringLiteral("image");
    } catch (const Exception& e) {
        // `message` is written only when an Exception was caught; after a successful read it keeps
        // what the caller put there. Types not derived from Exception are not caught and pass on
        // to the caller.
        if (message)
            *message = e.message();
        // The first cast that fits decides the name, so a class derived from one of these three is
        // reported under its base's name. An Exception of another kind ends as plain "Exception",
        // which no row of the tables expects.
        if (dynamic_cast<const EFOpenError*>(&e))
            return QStringLiteral("EFOpenError");
        if (dynamic_cast<const EReadError*>(&e))
            return QStringLiteral("EReadError");
        if (dynamic_cast<const EInvalidGraphic*>(&e))
            return QStringLiteral("EInvalidGraphic");
        return QStringLiteral("Exception");
    }
}

QString decodeOutcome(const QByteArray& bytes, QImage* image = nullptr)
{
    return outcomeOf([&] { return decodeBitmap(bytes); }, image);
}

// Empty when the two pictures agree in size and in the RGB of every pixel
// that the reference does not leave fully transparent (its colour is then
// undefined), each channel within `tolerance`.
QString differenceFromReference(const QImage& image, const QString& reference, int tolerance = 0)
{
    // Conversion to ARGB32 gives paletted, grey and true-colour references one form, with alpha
    // kept apart from the colour. A picture that failed to load stays null through it, so the test
    // below covers loading as well.
    const QImage ref = QImage(suiteDir() + u'/' + reference).convertToFormat(QImage::Format_ARGB32);
    if (ref.isNull())
        return QStringLiteral("cannot load ") + reference;
    // The reader's format is compared before any pixel: a picture with the right colours but an
    // alpha channel or a palette still counts as a difference.
    if (image.format() != QImage::Format_RGB32)
        return QStringLiteral("format %1 instead of RGB32").arg(image.format());
    // Equal sizes are a precondition of the loop below, which runs over the reference's width and
    // height and reads the same coordinates from `image`.
    if (image.size() != ref.size())
        return QStringLiteral("size %1x%2, reference %3x%4")
            .arg(image.width()).arg(image.height()).arg(ref.width()).arg(ref.height());
    // The bound is inclusive: with tolerance 1, a wanted 200 accepts 199 to 201 and refuses 202.
    // With tolerance 0 the channels must be equal.
    const auto near = [tolerance](int a, int b) { return qAbs(a - b) <= tolerance; };
    for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x) {
            const QRgb got = image.pixel(x, y), want = ref.pixel(x, y);
            // Only the first differing pixel is reported. Its colours are printed as six hex
            // digits with the alpha byte masked off, so pure blue reads 0000ff.
            if (qAlpha(want) != 0
                && !(near(qRed(got), qRed(want)) && near(qGreen(got), qGreen(want)) && near(qBlue(got), qBlue(want))))
                return QStringLiteral("pixel %1,%2 is %3, reference %4")
                    .arg(x).arg(y)
                    .arg(got & 0xFFFFFF, 6, 16, QChar(u'0'))
                    .arg(want & 0xFFFFFF, 6, 16, QChar(u'0'));
        }
    return {};
}

// index.tsv: file → its reference renderings.
QList<std::pair<QString, QStringList>> suiteIndex(const QString& folder)
{
    QList<std::pair<QString, QStringList>> rows;
    const QList<QByteArray> lines = suiteFile(QStringLiteral("index.tsv")).split('\n');
    // mid(1) drops the first line, which holds the column titles.
    for (const QByteArray& line : lines.mid(1)) {
        const QList<QByteArray> cols = line.split('\t');
        // The column count also discards the empty piece that split() leaves after a final
        // newline. The folder is matched as a prefix, so it needs its slash: "g/" selects
        // "g/pal8.bmp".
        if (cols.size() < 3 || !cols[0].startsWith(folder.toLatin1()))
            continue;
        const QString refs = QString::fromUtf8(cols[2]);
        // A lone "-" in the third column means no rendering and becomes an empty list; otherwise
        // the names are separated by commas and keep their order, on which refs.value(0) in the
        // good files' test relies.
        rows.append({QString::fromUtf8(cols[0]), refs == u"-" ? QStringList() : refs.split(u',')});
    }
    return rows;
}

using fixture::putLE;

// The four colours differ from one another, so asIndices() can turn a pixel back into one index.
// Colour 0 is not black: pixels left at zeroed memory instead of colour 0 show up as '?' and fail
// the comparison.
const QRgb kPalette[4] = {qRgb(0x80, 0, 0x80), qRgb(0xFF, 0, 0), qRgb(0, 0xFF, 0), qRgb(0, 0, 0xFF)};

// A bitmap with a 40-byte header and the four-colour palette above around
// `pixels`, which are stored as given.
QByteArray bitmapFile(int bits, quint32 compression, qint32 width, qint32 height, const QByteArray& pixels)
{
    // The palette has exactly four entries, so index 3 is the last valid one; the streams that use
    // index 4 depend on this.
    return fixture::bitmapFile(bits, compression, width, height, pixels, {std::begin(kPalette), std::end(kPalette)});
}

// The picture as palette indices, top row first, rows separated by '/'.
QString asIndices(const QImage& image)
{
    QString out;
    for (int y = 0; y < image.height(); ++y) {
        if (y)
            out += u'/';
        for (int x = 0; x < image.width(); ++x) {
            // The comparison covers the alpha byte too. qRgb() sets it to 0xFF, and pixel() gives
            // 0xFF for an RGB32 image, so opaque palette colours match.
            const auto* hit = std::find(std::begin(kPalette), std::end(kPalette), image.pixel(x, y));
            out += hit == std::end(kPalette) ? QChar(u'?') : QChar(u'0' + int(hit - kPalette));
        }
    }
    return out;
}

// What readingByName() puts under the name before reading. For Bytes the row's content is written
// to a regular file; for DeviceName the content is itself the name to read and nothing is created.
enum class Entry { Nothing, Bytes, Directory, Fifo, DeviceLink, DeviceName };

} // namespace

// Lets Entry be stored in a QVariant, which QTest's data columns and QFETCH work with. The macro
// has to stand at global scope, hence its place after the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Entry)

class TestBmpSuite : public QObject {
    Q_OBJECT

private slots:
    // QTest runs a slot named with the suffix _data first and then calls the slot without it once
    // per row, so the two must keep matching names, and the columns must match the QFETCH calls in
    // name and type.
    void goodFilesMatchTheirReference_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reference");
        const auto listed = suiteIndex(QStringLiteral("g/"));
        // Pins the number of rows, since an index that was cut short or read wrongly would
        // otherwise just yield fewer tests and still pass.
        QCOMPARE(listed.size(), 27);
        for (const auto& [file, refs] : listed) {
            // The raw pixels, not the view stretched to the file's density.
            const QString ref = file == u"g/pal8nonsquare.bmp" ? QStringLiteral("reference/pal8nonsquare-e.png")
                                                                 : refs.value(0);
            QTest::newRow(qPrintable(file)) << file << ref;
        }
    }

    void goodFilesMatchTheirReference()
    {
        QFETCH(QString, file);
        QFETCH(QString, reference);
        QImage image;
        // The outcome is checked before the pixels: QCOMPARE leaves the function on failure, so
        // the comparison below only sees an image that was really decoded.
        QCOMPARE(decodeOutcome(suiteFile(file), &image), QStringLiteral("image"));
        const QString diff = differenceFromReference(image, reference);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Every file of q/ and x/ has a decided outcome; those that load are
    // compared with the rendering that follows this reader's choices
    // (skipped RLE pixels in palette colour 0, alpha and unused bits ignored).
    void questionableFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("tolerance");
        struct Decision {
            QString expected;
            QString reference;
            int tolerance = 0;
        };
        // Keyed by the file's name in the index. An entry without a reference is checked for its
        // outcome alone; this holds for the refused files and also for q/rgb24prof2.bmp, which
        // must load but is compared with nothing. The third value, where present, is the tolerance
        // per channel.
        const QHash<QString, Decision> decided = {
            {"q/pal1p1.bmp", {"image", "reference/pal1p1.png"}},
            {"q/pal2.bmp", {"EInvalidGraphic", {}}},
            {"q/pal2color.bmp", {"EInvalidGraphic", {}}},
            {"q/pal4rletrns.bmp", {"image", "reference/pal4rletrns-0.png"}},
            {"q/pal4rlecut.bmp", {"image", "reference/pal4rlecut-0.png"}},
            {"q/pal8rletrns.bmp", {"image", "reference/pal8rletrns-0.png"}},
            {"q/pal8rlecut.bmp", {"image", "reference/pal8rlecut-0.png"}},
            {"q/pal8offs.bmp", {"image", "reference/pal8.png"}},
            // More colours than 8 bits can index: the table is not one of an 8-bit picture.
            {"q/pal8oversizepal.bmp", {"EInvalidGraphic", {}}},
            {"q/pal8os2-sz.bmp", {"image", "reference/pal8.png"}},
            {"q/pal8os2-hs.bmp", {"image", "reference/pal8.png"}},
            {"q/pal8os2sp.bmp", {"image", "reference/pal8.png"}},
            {"q/pal8os2v2.bmp", {"EInvalidGraphic", {}}},
            {"q/pal8os2v2-16.bmp", {"EInvalidGraphic", {}}},
            {"q/pal8os2v2-sz.bmp", {"EInvalidGraphic", {}}},
            {"q/pal8os2v2-40sz.bmp", {"image", "reference/pal8.png"}},
            {"q/rgb24rle24.bmp", {"EInvalidGraphic", {}}},
            {"q/pal1huffmsb.bmp", {"EInvalidGraphic", {}}},
            {"q/rgb16faketrns.bmp", {"image", "reference/rgb16.png"}},
            {"q/rgb16-231.bmp", {"image", "reference/rgb16-231.png"}},
            {"q/rgb16-3103.bmp", {"image", "reference/rgb16-3103.png"}},
            {"q/rgba16-4444.bmp", {"image", "reference/rgba16-4444.png"}},
            {"q/rgba16-5551.bmp", {"image", "reference/rgba16-5551.png"}},
            {"q/rgba16-1924.bmp", {"image", "reference/rgba16-1924.png"}},
            // A true-colour picture does not use its table, whatever its length.
            {"q/rgb24largepal.bmp", {"image", "reference/rgb24.png"}},
            {"q/rgb24prof.bmp", {"image", "reference/rgb24.png"}},
            {"q/rgb24prof2.bmp", {"image", {}}},
            {"q/rgb24lprof.bmp", {"image", "reference/rgb24.png"}},
            {"q/rgb24jpeg.bmp", {"EInvalidGraphic", {}}},
            {"q/rgb24png.bmp", {"EInvalidGraphic", {}}},
            {"q/rgb32h52.bmp", {"image", "reference/rgb24.png"}},
            {"q/rgb32-xbgr.bmp", {"image", "reference/rgb24.png"}},
            {"q/rgb32fakealpha.bmp", {"image", "reference/rgb24.png"}},
            // Its reference is the 8-bit original, not the 11-bit values scaled back.
            {"q/rgb32-111110.bmp", {"image", "reference/rgb24.png", 1}},
            {"q/rgb32-7187.bmp", {"image", "reference/rgb32-7187.png"}},
            {"q/rgba32-1.bmp", {"image", "reference/rgba32.png"}},
            {"q/rgba32-2.bmp", {"image", "reference/rgba32.png"}},
            {"q/rgba32-1010102.bmp", {"image", "reference/rgba32-1010102.png"}},
            {"q/rgba32-81284.bmp", {"image", "reference/rgba32-81284.png"}},
            {"q/rgba32-61754.bmp", {"image", "reference/rgba32-61754.png"}},
            {"q/rgba32abf.bmp", {"EInvalidGraphic", {}}},
            {"q/rgba32h56.bmp", {"image", "reference/rgba32.png"}},
            {"q/rgba64.bmp", {"EInvalidGraphic", {}}},
            {"x/ba-bm.bmp", {"EInvalidGraphic", {}}},
        };
        auto listed = suiteIndex(QStringLiteral("q/")) + suiteIndex(QStringLiteral("x/"));
        // Equal sizes together with the lookup of each listed file below keep table and index in
        // step: a file new to the suite, or an entry whose file has gone, fails here instead of
        // being passed over.
        QCOMPARE(listed.size(), decided.size());
        for (const auto& row : listed) {
            const QString& file = row.first;
            QVERIFY2(decided.contains(file), qPrintable(file + " has no decided outcome"));
            // operator[] on a const QHash returns a copy; binding it to a const reference keeps
            // that copy alive until the end of the loop's body.
            const Decision& d = decided[file];
            QTest::newRow(qPrintable(file)) << file << d.expected << d.reference << d.tolerance;
        }
    }

    void questionableFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QFETCH(QString, reference);
        QFETCH(int, tolerance);
        QImage image;
        QCOMPARE(decodeOutcome(suiteFile(file), &image), expected);
        // Refused files have no reference, so `image`, which is still null for them, is not
        // compared.
        if (!reference.isEmpty()) {
            const QString diff = differenceFromReference(image, reference, tolerance);
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        // EReadError stands for files that end before the data they announce, EInvalidGraphic for
        // contents that are refused. Files expected to give "image" are only required to load;
        // their pixels are not compared.
        const QHash<QString, QString> decided = {
            {"b/badbitcount.bmp", "EInvalidGraphic"},
            {"b/badbitssize.bmp", "EReadError"},
            {"b/baddens1.bmp", "image"}, // only the density is odd
            {"b/baddens2.bmp", "image"},
            {"b/badfilesize.bmp", "EReadError"},
            {"b/badheadersize.bmp", "EInvalidGraphic"},
            {"b/badpalettesize.bmp", "EInvalidGraphic"},
            {"b/badplanes.bmp", "EInvalidGraphic"},
            {"b/badrle4.bmp", "EInvalidGraphic"},
            {"b/badrle4bis.bmp", "EInvalidGraphic"},
            {"b/badrle4ter.bmp", "EInvalidGraphic"},
            {"b/badrle.bmp", "EInvalidGraphic"},
            {"b/badrlebis.bmp", "EInvalidGraphic"},
            {"b/badrleter.bmp", "EInvalidGraphic"},
            {"b/badwidth.bmp", "EInvalidGraphic"},
            {"b/pal8badindex.bmp", "EInvalidGraphic"},
            {"b/reallybig.bmp", "EInvalidGraphic"},
            {"b/rgb16-880.bmp", "EInvalidGraphic"}, // a channel without bits
            {"b/rletopdown.bmp", "EInvalidGraphic"},
            {"b/shortfile.bmp", "EReadError"},
        };
        const auto listed = suiteIndex(QStringLiteral("b/"));
        // The same guard as for the questionable files: both the count and the names must agree
        // with the index.
        QCOMPARE(listed.size(), decided.size());
        for (const auto& row : listed) {
            QVERIFY2(decided.contains(row.first), qPrintable(row.first + " has no decided outcome"));
            QTest::newRow(qPrintable(row.first)) << row.first << decided[row.first];
        }
    }

    void badFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(decodeOutcome(suiteFile(file)), expected);
    }

    // Good files with one field changed or cut short.
    void damagedHeaders_data()
    {
        QTest::addColumn<QString>("file");
        // `value` is written over `size` bytes at `offset`, counted from the start of the file. In
        // these files the pixel offset is at 10, the info header's size at 14, width at 18, height
        // at 22, compression at 30, image size at 34, the number of colours at 46 and the channel
        // masks from 54.
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("keep"); // bytes kept, -1 for all
        QTest::addColumn<QString>("expected");
        const QString pal8 = "g/pal8.bmp", rgb24 = "g/rgb24.bmp", bf32 = "g/rgb32bf.bmp", bf16 = "g/rgb16-565.bmp";
        // Takes plain literals so that the table below stays one line per case, and turns
        // `expected` into the QString that the column holds.
        auto row = [](const char* name, const QString& file, int offset, quint32 value, int size, int keep,
                      const char* expected) {
            QTest::newRow(name) << file << offset << value << size << keep << QString::fromLatin1(expected);
        };
        row("header size 64", pal8, 14, 64, 4, -1, "EInvalidGraphic");
        row("header size 41", pal8, 14, 41, 4, -1, "EInvalidGraphic");
        row("RLE8 at 24 bpp", rgb24, 30, 1, 4, -1, "EInvalidGraphic");
        row("RLE4 at 8 bpp", pal8, 30, 2, 4, -1, "EInvalidGraphic");
        row("bit-fields at 8 bpp", pal8, 30, 3, 4, -1, "EInvalidGraphic");
        row("bit-fields at 24 bpp", rgb24, 30, 3, 4, -1, "EInvalidGraphic");
        row("JPEG", rgb24, 30, 4, 4, -1, "EInvalidGraphic");
        row("unknown compression", rgb24, 30, 0x7FFFFFFF, 4, -1, "EInvalidGraphic");
        row("zero width", pal8, 18, 0, 4, -1, "EInvalidGraphic");
        row("zero height", pal8, 22, 0, 4, -1, "EInvalidGraphic");
        // -2^31 has no positive counterpart in 32 bits, so a reader that takes a negative height
        // as top-down cannot simply negate this one.
        row("INT_MIN height", pal8, 22, 0x80000000u, 4, -1, "EInvalidGraphic");
        row("INT_MIN width", pal8, 18, 0x80000000u, 4, -1, "EInvalidGraphic");
        // 524289 x 64 is just over 2^25 pixels; 524288 x 64 is allowed, then short.
        row("over 2^25 pixels", rgb24, 18, 524289, 4, -1, "EInvalidGraphic");
        // 524288 x 64 is exactly 33554432 = 2^25, so the limit is inclusive: the size passes, and
        // the read then fails for lack of pixel data. The differing exception classes of this row
        // and the one before show which check stopped them.
        row("2^25 pixels", rgb24, 18, 524288, 4, -1, "EReadError");
        row("257 colours at 8 bpp", pal8, 46, 257, 4, -1, "EInvalidGraphic");
        // 0x40000000 entries of 4 bytes make 2^32 bytes, which would wrap to 0 in 32-bit
        // arithmetic and look like an empty table.
        row("24-bit colour table past the end", rgb24, 46, 0x40000000, 4, -1, "EReadError");
        // The file header and info header take 14 + 40 = 54 bytes, so pixels starting at 40 would
        // overlap them.
        row("pixels inside the headers", rgb24, 10, 40, 4, -1, "EInvalidGraphic");
        row("pixels inside the colour table", pal8, 10, 1000, 4, -1, "EInvalidGraphic");
        row("pixels past the end", rgb24, 10, 100000, 4, -1, "EReadError");
        row("pixel offset 2^32-1", rgb24, 10, 0xFFFFFFFFu, 4, -1, "EReadError");
        // 0xFFFFFFF0 added to a pixel offset of 54 would wrap to 38 in 32 bits and seem to fit;
        // the expected EReadError needs a comparison that does not overflow.
        row("image size past the end", rgb24, 34, 0xFFFFFFF0u, 4, -1, "EReadError");
        row("zero red mask", bf32, 54, 0, 4, -1, "EInvalidGraphic");
        row("overlapping masks", bf32, 58, 0xFF000000u, 4, -1, "EInvalidGraphic");
        // 0x0000F0F0 sets bits 4 to 7 and 12 to 15, leaving a hole between them; a channel's bits
        // have to be adjacent.
        row("mask with a gap", bf32, 58, 0x0000F0F0, 4, -1, "EInvalidGraphic");
        // 0x001F0000 is five adjacent bits, 16 to 20, so only their position outside a 16-bit
        // pixel is wrong.
        row("16-bit mask past 16 bits", bf16, 54, 0x001F0000, 4, -1, "EInvalidGraphic");
        // 0x4D42 at offset 0 is the "BM" signature the file already has, so in the rows that write
        // it the truncation is the only damage. Here 60 bytes keep the red mask (54 to 57) and
        // half of the green one.
        row("masks cut off", bf16, 0, 0x4D42, 2, 60, "EReadError");
        row("only the file header", pal8, 0, 0x4D42, 2, 14, "EReadError");
        row("info header cut off", pal8, 0, 0x4D42, 2, 30, "EReadError");
        row("colour table cut off", pal8, 0, 0x4D42, 2, 500, "EReadError");
        // One byte short: 64 rows of 384 bytes after 54 bytes of headers make 24630.
        row("pixels cut off", rgb24, 0, 0x4D42, 2, 24629, "EReadError");
        // Values are stored low byte first, so 0x4142 becomes the bytes 42 41, the letters "BA".
        row("signature BA", pal8, 0, 0x4142, 2, -1, "EInvalidGraphic");
    }

    void damagedHeaders()
    {
        QFETCH(QString, file);
        QFETCH(int, offset);
        QFETCH(quint32, value);
        QFETCH(int, size);
        QFETCH(int, keep);
        QFETCH(QString, expected);
        QByteArray bytes = suiteFile(file);
        // The field is changed before the file is cut, so the offset refers to the whole file and
        // need not lie within the kept part.
        putLE(bytes, offset, value, size);
        if (keep >= 0)
            bytes.truncate(keep);
        QCOMPARE(decodeOutcome(bytes), expected);
    }
};

// These tests do without the suite, but readingByName_data() needs the program's source folder,
// named by VERLANOR_SOURCE_DIR.
class TestBitmapReader : public QObject {
    Q_OBJECT

private slots:
    // Hand-built run-length streams on a 4x2 picture; the result is given
    // as palette indices, top row first.
    void runLengthStreams_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("expected");
        // fromHex() skips the spaces, which only group the bytes of a stream by command.
        // `expected` is either the picture as asIndices() writes it or the name of an exception
        // class.
        auto row = [](const char* name, int bits, const char* hex, const char* expected) {
            QTest::newRow(name) << bits << QByteArray::fromHex(hex) << QString::fromLatin1(expected);
        };
        // Rows are filled from the bottom up: 04 01 puts four pixels of colour 1 in the bottom
        // row, 00 00 ends it, 02 03 and 02 02 give 3322 in the top row, and 00 01 ends the bitmap.
        row("8: runs and end of line", 8, "0401 0000 0203 0202 0001", "3322/1111");
        // 00 03 announces three literal bytes, 01 02 03, and a padding byte brings them to an even
        // count. If the padding were not skipped, the run 01 01 after it would be read one byte
        // off.
        row("8: absolute run, padded", 8, "0003 010203 00 0101 0000 0001", "0000/1231");
        // After one pixel the position is x = 1 in the bottom row. The delta 01 01 moves it one
        // right and one up, so the next pixel, colour 2, lands at x = 2 of the top row.
        row("8: delta skips to colour 0", 8, "0101 0002 0101 0102 0001", "0020/1000");
        row("8: early ends leave colour 0", 8, "0201 0000 0102 0001", "2000/1100");
        // Once the last row has been ended the picture is complete and the stream may stop without
        // 00 01. The stream "0401" further down stops with the top row still to come and is an
        // EReadError.
        row("8: no end-of-bitmap after the last row", 8, "0401 0000 0402 0000", "2222/1111");
        row("8: run past the width", 8, "0501 0001", "EInvalidGraphic");
        row("8: absolute run past the width", 8, "0005 0101010101 00 0001", "EInvalidGraphic");
        // Two line ends move past the second and last row. That alone is accepted; drawing a pixel
        // there is what fails.
        row("8: run above the top row", 8, "0000 0000 0101 0001", "EInvalidGraphic");
        row("8: delta past the width", 8, "0002 0500 0001", "EInvalidGraphic");
        // Unlike a line end, a delta that leads above the top row is refused at once: this stream
        // draws nothing after it.
        row("8: delta above the top row", 8, "0002 0002 0001", "EInvalidGraphic");
        row("8: index past the colour table", 8, "0104 0001", "EInvalidGraphic");
        row("8: stream ends inside the picture", 8, "0401", "EReadError");
        row("8: absolute run cut short", 8, "0004 0102", "EReadError");
        row("8: delta cut short", 8, "0002 01", "EReadError");
        // 03 12 alternates the two nibbles for three pixels, 1 2 1, and the fourth pixel of the
        // row keeps colour 0; 04 23 gives 2323.
        row("4: alternating run", 4, "0312 0000 0423 0001", "2323/1210");
        row("4: odd absolute run, padded", 4, "0003 1230 0000 0001", "0000/1230");
        // 01 1F draws a single pixel from the high nibble. The low nibble, 15, is beyond the
        // palette but is never drawn, so it must not cause a refusal; in 02 14 below, the 4 is
        // drawn and does.
        row("4: unused nibble not checked", 4, "011F 0001", "0000/1000");
        row("4: second nibble past the table", 4, "0214 0001", "EInvalidGraphic");
    }

    void runLengthStreams()
    {
        QFETCH(int, bits);
        QFETCH(QByteArray, stream);
        QFETCH(QString, expected);
        QImage image;
        // Compression 1 is RLE8 and 2 is RLE4, and each goes only with its own bit depth;
        // damagedHeaders_data() covers the wrong pairings.
        const QString outcome = decodeOutcome(bitmapFile(bits, bits == 8 ? 1 : 2, 4, 2, stream), &image);
        // For a refused stream the outcome itself, the class name, is compared, so one column
        // serves both kinds of row and a wrong result is shown in readable form.
        QCOMPARE(outcome == u"image" ? asIndices(image) : outcome, expected);
    }

    // The first stored row is the bottom one unless the height is negative;
    // the bottom-left pixel is the one that is drawn transparent.
    void storedRowOrder_data()
    {
        QTest::addColumn<qint32>("height");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bottom-up") << 2 << "000/123";
        QTest::newRow("top-down") << -2 << "123/000";
    }

    void storedRowOrder()
    {
        QFETCH(qint32, height);
        QFETCH(QString, expected);
        QImage image;
        // Rows are padded to a multiple of 4 bytes, so each three-pixel row carries one extra
        // byte. The first stored row is 1 2 3 and the second is all colour 0.
        const QByteArray rows = QByteArray::fromHex("01020300 00000000");
        QCOMPARE(decodeOutcome(bitmapFile(8, 0, 3, height, rows), &image), QStringLiteral("image"));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(asIndices(image), expected);
        // In the bottom-up file the first stored pixel, index 1, must end up at the bottom left of
        // the image.
        if (height > 0)
            QCOMPARE(image.pixel(0, image.height() - 1), kPalette[1]);
    }

    // What sits under the name in the working directory.
    void readingByName_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // One of the program's own pictures: uncompressed, 24 bits.
        const QByteArray rgb24 = fileBytes(qEnvironmentVariable("VERLANOR_SOURCE_DIR") + QStringLiteral("/pictures/image2.bmp"));
        QByteArray huge = rgb24;
        // 4096 x 4096 is 2^24 pixels, under the 2^25 limit, so the size is accepted; it is the
        // roughly 48 MiB of pixel data missing from the file that must give EReadError.
        putLE(huge, 18, 4096, 4);
        putLE(huge, 22, 4096, 4);
        QByteArray text;
        // At 300 bytes or more the text is longer than the 54 bytes of headers, so it is refused
        // for its content and not for being short, as the "1 byte" and "13 bytes" rows are.
        while (text.size() < 300)
            text += "Ceci n'est pas une image, seulement du texte.\n";
        QTest::newRow("missing") << Entry::Nothing << QByteArray() << "EFOpenError";
        QTest::newRow("directory") << Entry::Directory << QByteArray() << "EFOpenError";
#ifdef Q_OS_WIN
        // Windows has no FIFO or device file to put under a name, but names
        // that open a device wherever they are; the content is the name read.
        QTest::newRow("device NUL") << Entry::DeviceName << QByteArray("NUL") << "EFOpenError";
        QTest::newRow("device CON") << Entry::DeviceName << QByteArray("CON") << "EFOpenError";
        QTest::newRow("device with extension") << Entry::DeviceName << QByteArray("nul.bmp") << "EFOpenError";
#else
        QTest::newRow("FIFO") << Entry::Fifo << QByteArray() << "EFOpenError";
        QTest::newRow("link to a device") << Entry::DeviceLink << QByteArray() << "EFOpenError";
#endif
        QTest::newRow("empty") << Entry::Bytes << QByteArray() << "null";
        QTest::newRow("1 byte") << Entry::Bytes << QByteArray("B") << "EReadError";
        // One byte less than the 14-byte file header.
        QTest::newRow("13 bytes") << Entry::Bytes << rgb24.left(13) << "EReadError";
        QTest::newRow("text") << Entry::Bytes << text << "EInvalidGraphic";
        QTest::newRow("truncated") << Entry::Bytes << rgb24.left(rgb24.size() / 2) << "EReadError";
        QTest::newRow("huge size announced") << Entry::Bytes << huge << "EReadError";
        QTest::newRow("valid") << Entry::Bytes << rgb24 << "image";
    }

    void readingByName()
    {
        QFETCH(Entry, entry);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        // The name is relative on purpose of the check at the end: the error message must repeat
        // it just as it was passed, without the folder.
        const QString name = entry == Entry::DeviceName ? QString::fromLatin1(content) : QStringLiteral("image2.bmp");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // Declared after `dir`, so it runs first: the process leaves the temporary folder before
        // QTemporaryDir removes it, which Windows would refuse for a current directory. It also
        // covers the early returns hidden in QVERIFY, QCOMPARE and QFAIL.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

        switch (entry) {
        case Entry::Nothing:
            break;
        case Entry::Bytes: {
            // The braces of this case matter: the file is closed, and its buffered bytes written
            // out, at their end, before the read begins.
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(content), content.size());
            break;
        }
        case Entry::Directory:
            QVERIFY(QDir().mkdir(name));
            break;
#ifdef Q_OS_WIN
        case Entry::DeviceName:
            break;
        case Entry::Fifo:
        case Entry::DeviceLink:
            QFAIL("Windows has no FIFO or device file to make");
#else
        case Entry::Fifo:
            // Nobody opens the writing end, so an ordinary blocking open for reading would wait
            // forever; the read has to refuse the name without that.
            QCOMPARE(::mkfifo(qPrintable(name), 0600), 0);
            break;
        case Entry::DeviceLink:
            // /dev/zero never reaches an end of file, so reading it whole would not finish. The
            // link also checks that the target's kind counts, not that of the link.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
            break;
        case Entry::DeviceName:
            QFAIL("device names are Windows'");
#endif
        }

        QString message;
        // The read runs in a thread of its own so that this one can give up waiting. The lambda
        // refers to `name` and `message` in this frame, so the function must not return before the
        // thread has finished.
        auto read = std::async(std::launch::async, [&] {
            return outcomeOf([&] { return readBitmapFile(name); }, nullptr, &message);
        });
        if (read.wait_for(10s) != std::future_status::ready) {
#ifndef Q_OS_WIN
            // Let a reader stuck on the FIFO go before failing.
            const int fd = ::open(qPrintable(name), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
#endif
            read.wait();
            QFAIL("the read did not return");
        }
        // get() must come before `message` is looked at: it marks the end of the other thread's
        // writes. It would also rethrow an exception that outcomeOf() did not catch.
        QCOMPARE(read.get(), expected);
        if (expected == u"EFOpenError")
            QCOMPARE(message, QStringLiteral("Impossible d'ouvrir le fichier ") + name);
    }
};

// Without the suite its test is skipped (CTest's exit status 77) with one
// line saying where to put it, except in CI, which must never lose it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "bmpsuite") == 0) {
        const QString index = suiteDir() + QStringLiteral("/index.tsv");
        if (!QFile::exists(index)) {
            // Only the exact value "true" counts as CI. There a missing suite ends with 1, a
            // failure, instead of 77.
            const bool ci = qEnvironmentVariable("CI") == u"true";
            std::fprintf(stderr, "%s: BMP Suite not found (no %s); put the suite at ../shared/bmpsuite beside the "
                                 "source folder, or name its folder in VERLANOR_BMPSUITE_DIR\n",
                         ci ? "FAIL (CI must run the conformance tests)" : "SKIPPED", qPrintable(index));
            return ci ? 1 : 77;
        }
        // Removes the "bmpsuite" argument while keeping the program's name in front, where qExec
        // expects it: "prog bmpsuite -v2" is passed on as "prog -v2".
        argv[1] = argv[0];
        TestBmpSuite suite;
        return QTest::qExec(&suite, argc - 1, argv + 1);
    }
    TestBitmapReader reader;
    // qExec returns 0 when all tests passed and a non-zero value otherwise, which becomes the exit
    // status.
    return QTest::qExec(&reader, argc, argv);
}
#include "tst_bitmapreader.moc"
