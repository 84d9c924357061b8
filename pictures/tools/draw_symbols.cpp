// Draws the seven gate symbols (IEC 60617 rectangular form) shown in each
// page's symbol box, and the program's icon.
//
//   draw_symbols <pictures folder>
//
// writes builtin/symbol_<gate>.bmp, verlanor.ico and verlanor.png into that
// folder, and icons/verlanor_<size>.png, the icon at the other sizes of the
// desktop's icon theme. Every symbol is assembled from the same few drawing steps, so that
// NAND is ET plus the negation indicator pixel for pixel, NOR is OU plus the
// indicator, NON is OUI plus the indicator, and OUX differs from OU only in
// the sign before the one.

#include "BmpWriter.h"
#include "pages/Kinds.h"
#include "app/Icon.h"
#include "app/Pixels.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace {

using gen::fill;
using gen::kBlack;
using gen::kDarkGrey;
using gen::kLightGrey;
using gen::kWhite;

// A 1-px line from a to b, one pixel per step along the longer axis, the
// other coordinate rounded to the nearest pixel. Translating both ends
// translates every pixel, which keeps parallel strokes exactly parallel.
void line(QImage& image, int x0, int y0, int x1, int y1)
{
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + int(std::lround(double(i * (x1 - x0)) / steps));
        const int y = y0 + int(std::lround(double(i * (y1 - y0)) / steps));
        image.setPixel(x, y, kBlack);
    }
}

// ---- The gate symbols -------------------------------------------------------

constexpr int kSymbolWidth = 128;
constexpr int kSymbolHeight = 114; // the last row stays blank

// Outline, output and the input lines: everything but the qualifying symbol.
void drawFrame(QImage& image, int inputs)
{
    const int left = 28, top = 1, right = 97, bottom = 110;
    fill(image, left, top, right, top + 1, kBlack);
    fill(image, left, bottom - 1, right, bottom, kBlack);
    fill(image, left, top, left + 1, bottom, kBlack);
    fill(image, right - 1, top, right, bottom, kBlack);

    fill(image, right - 1, 52, kSymbolWidth - 1, 53, kBlack);
    if (inputs == 1) {
        fill(image, 0, 52, left + 1, 53, kBlack);
    } else {
        fill(image, 0, 21, left + 1, 22, kBlack);
        fill(image, 0, 89, left + 1, 90, kBlack);
    }
}

// The bold digit one, 7x17 px, its left edge at `left`: a 3-px stem on the
// right and a stepped flag at the top left, each step softened by a
// light-grey pixel.
void drawOne(QImage& image, int left)
{
    fill(image, left + 4, 13, left + 6, 29, kBlack);
    image.setPixel(left + 3, 15, kBlack);
    fill(image, left, 16, left + 3, 17, kBlack);
    image.setPixel(left + 3, 14, kLightGrey);
    image.setPixel(left + 2, 15, kLightGrey);
}

// A heavy sans-serif ampersand, 39x39 px at x 55-93, y 6-44, traced from an
// antialiased bold glyph and retouched: the arm is cut short at y 26 and
// x 90, the upper hole sits at y 13-19 and the lower one at y 29-36.
// '#' black, 'o' dark grey, '.' light grey, ' ' white.
void drawAmpersand(QImage& image)
{
    static const char* const rows[] = {
        "             .oo######o.               ", //  6
        "           .#############o             ", //  7
        "          o################.           ", //  8
        "         o##################.          ", //  9
        "        .####################          ", // 10
        "        o####################.         ", // 11
        "        #########oooo########o         ", // 12
        "       .#######o     .#######o         ", // 13
        "       o#######       ########         ", // 14
        "       o#######       o######o         ", // 15
        "       .#######       #######o         ", // 16
        "       .#######      o#######          ", // 17
        "        #######.    o#######o          ", // 18
        "        o######o  o########o           ", // 19
        "        .#######o#########o            ", // 20
        "         ################.             ", // 21
        "        .##############o               ", // 22
        "      .##############o                 ", // 23
        "     o#############o                   ", // 24
        "    ###############.                   ", // 25
        "   #################        ########   ", // 26
        "  ##################o      .#######o   ", // 27
        " o#########o.########.     o#######.   ", // 28
        " #########.  o########.   .#######o    ", // 29
        "o########.    o########   o#######.    ", // 30
        "o#######o      ######### .########     ", // 31
        "########.       #################.     ", // 32
        "########.       .################      ", // 33
        "########o        .##############.      ", // 34
        "#########.        .############o       ", // 35
        "o#########.        o###########        ", // 36
        "o###########oo..oo##############.      ", // 37
        " ##################################o###", // 38
        " o#####################################", // 39
        "  o####################################", // 40
        "   o###################################", // 41
        "    o##################o. o############", // 42
        "     .o##############o.     o##########", // 43
        "        .oo#######o.          .ooo##oo.", // 44
    };
    const int left = 55, top = 6;
    for (int row = 0; row < int(std::size(rows)); ++row) {
        for (int col = 0; rows[row][col] != '\0'; ++col) {
            switch (rows[row][col]) {
            case '#': image.setPixel(left + col, top + row, kBlack); break;
            case 'o': image.setPixel(left + col, top + row, kDarkGrey); break;
            case '.': image.setPixel(left + col, top + row, kLightGrey); break;
            default: break;
            }
        }
    }
}

// "≥": a greater-than sign with a parallel stroke under its lower arm.
void drawGreaterOrEqual(QImage& image)
{
    line(image, 65, 12, 76, 19);
    line(image, 75, 20, 64, 27);
    line(image, 76, 22, 65, 29);
}

void drawEquals(QImage& image)
{
    fill(image, 69, 21, 77, 22, kBlack);
    fill(image, 69, 25, 77, 26, kBlack);
}

// The negation indicator at the output: a 2-px 45-degree line from the
// outline's right side at (98,39) down to the output line at (110,51).
// The second pixel of each step lies below the first, inside the triangle
// that the line closes with the outline and the output line.
void drawNegation(QImage& image)
{
    for (int i = 0; i <= 12; ++i)
        fill(image, 98 + i, 39 + i, 98 + i, 40 + i, kBlack);
}

enum class Sign { One, And, AtLeastOne, ExactlyOne };

struct Symbol {
    const char* gate;
    int inputs;
    Sign sign;
    bool negated;
};

const Symbol kSymbols[] = {
    {"OUI", 1, Sign::One, false},        {"NON", 1, Sign::One, true},
    {"ET", 2, Sign::And, false},         {"OU", 2, Sign::AtLeastOne, false},
    {"NAND", 2, Sign::And, true},        {"NOR", 2, Sign::AtLeastOne, true},
    {"OUX", 2, Sign::ExactlyOne, false},
};

QImage drawSymbol(const Symbol& symbol)
{
    QImage image(kSymbolWidth, kSymbolHeight, QImage::Format_RGB32);
    image.fill(kWhite);
    drawFrame(image, symbol.inputs);
    switch (symbol.sign) {
    case Sign::One: drawOne(image, 74); break;
    case Sign::And: drawAmpersand(image); break;
    case Sign::AtLeastOne:
        drawGreaterOrEqual(image);
        drawOne(image, 80);
        break;
    case Sign::ExactlyOne:
        drawEquals(image);
        drawOne(image, 80);
        break;
    }
    if (symbol.negated)
        drawNegation(image);
    return image;
}

// ---- The icon ---------------------------------------------------------------

// The icon itself is drawn by the program (platform/Icon.cpp); the files
// written here are its copies for the desktop.
constexpr int kIconSize = 32;

// A Windows icon file holding one 32x32 image in 16 colours: the colour
// bitmap with the standard palette, then the AND mask, whose set bits let
// the background show through the transparent pixels.
QByteArray iconFile(const QImage& icon)
{
    const QVector<QRgb>& palette = gen::standardPalette16();
    const int colourStride = kIconSize / 2; // 4 bits per pixel, already a multiple of 4 bytes
    const int maskStride = kIconSize / 8;
    const quint32 imageBytes = quint32(kIconSize * (colourStride + maskStride));
    const quint32 headerBytes = 40 + 4 * quint32(palette.size());
    const quint32 directoryBytes = 6 + 16;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Icon directory with its single entry.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(kIconSize) << quint8(kIconSize) << quint8(16) << quint8(0)
        << quint16(1) << quint16(4) << quint32(headerBytes + imageBytes) << directoryBytes;
    // The image's bitmap header: its height counts the colour bitmap and the mask.
    out << quint32(40) << qint32(kIconSize) << qint32(2 * kIconSize) << quint16(1) << quint16(4)
        << quint32(0) << imageBytes << qint32(0) << qint32(0) << quint32(palette.size()) << quint32(0);
    for (QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    QByteArray colours, mask;
    for (int y = kIconSize - 1; y >= 0; --y) {
        QByteArray colourRow(colourStride, '\0'), maskRow(maskStride, '\0');
        for (int x = 0; x < kIconSize; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                // Colour index 0 (black) under a set mask bit leaves the screen unchanged.
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            const int index = palette.indexOf(pixel | 0xff000000u);
            if (index < 0)
                throw std::invalid_argument("icon pixel outside the 16-colour palette");
            colourRow[x / 2] = char(colourRow[x / 2] | (x % 2 ? index : index << 4));
        }
        colours += colourRow;
        mask += maskRow;
    }
    out.writeRawData(colours.constData(), int(colours.size()));
    out.writeRawData(mask.constData(), int(mask.size()));
    return bytes;
}

// ---- The icon at the desktop's sizes ---------------------------------------

// The icon theme wants 16 to 256 px. Each size repeats the 32-px icon's
// rows and columns, every one of them some whole number of times (0, 1, 2,
// ...), so every edge stays on a pixel boundary and only the icon's own
// colours appear. Multiples of 32 scale every line evenly. The others list,
// per row and column of the 32-px icon, how often it is repeated: the
// smaller sizes drop margins and repeated blank or duplicate lines, keeping
// one of each distinct line where they can, and the two inputs as far from
// the output as each other; 48 px doubles the strokes so that every line
// is 2 px thick.
struct IconSize {
    int size;
    const char* columns; // 32 repeat counts, left to right
    const char* rows;    // 32 repeat counts, top to bottom
};

const IconSize kIconSizes[] = {
    // 16 px cannot keep every distinct row: the one's upright loses its top
    // row, its flag now on the first.
    {16, "10110000110001100111101110000110", "00010101111100011010101110011000"},
    {22, "01110101110101011111101111010110", "00110111111100111001111111011100"},
    {24, "01110101110101111111111111010110", "00110111111110111011111111011100"},
    {48, "11212121211112222222112221212111", "11121122222211122121212221122111"},
    {64, nullptr, nullptr},
    {128, nullptr, nullptr},
    {256, nullptr, nullptr},
};

// Repeat counts of one axis: the listed ones, or size / 32 for every line.
QVector<int> repeats(const char* counts, int size)
{
    if (counts && std::strlen(counts) != size_t(kIconSize))
        throw std::invalid_argument("an icon size needs one repeat count per line");
    QVector<int> result(kIconSize, size / kIconSize);
    int total = 0;
    for (int i = 0; i < kIconSize; ++i) {
        if (counts)
            result[i] = counts[i] - '0';
        total += result[i];
    }
    if (total != size)
        throw std::invalid_argument("icon repeat counts do not add up to the size");
    return result;
}

QImage iconAtSize(const QImage& icon, const IconSize& size)
{
    QVector<int> sourceColumn, sourceRow;
    const QVector<int> columns = repeats(size.columns, size.size), rows = repeats(size.rows, size.size);
    for (int i = 0; i < kIconSize; ++i) {
        sourceColumn.insert(sourceColumn.size(), columns[i], i);
        sourceRow.insert(sourceRow.size(), rows[i], i);
    }
    QImage image(size.size, size.size, QImage::Format_ARGB32);
    for (int y = 0; y < size.size; ++y)
        for (int x = 0; x < size.size; ++x)
            image.setPixel(x, y, icon.pixel(sourceColumn[x], sourceRow[y]));
    return image;
}

bool writeFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <pictures folder>\n", argv[0]);
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"builtin", "icons"}) {
        if (!pictures.mkpath(QLatin1String(folder))) {
            std::fprintf(stderr, "cannot create %s/%s\n", argv[1], folder);
            return 1;
        }
    }

    bool ok = true;
    auto report = [&ok](bool written, const QString& path) {
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };
    // One symbol for every gate kind that the program lists, drawn from the
    // kind's recipe above.
#define VERLANOR_GATE_NAME(kind, ...) #kind,
    for (const char* gate : {VERLANOR_GATE_KINDS(VERLANOR_GATE_NAME)}) {
        const auto symbol = std::find_if(std::begin(kSymbols), std::end(kSymbols),
                                         [gate](const Symbol& s) { return std::strcmp(s.gate, gate) == 0; });
        if (symbol == std::end(kSymbols)) {
            std::fprintf(stderr, "no symbol drawn for the gate kind %s: add it to kSymbols\n", gate);
            ok = false;
            continue;
        }
        const QString path = pictures.filePath(QStringLiteral("builtin/symbol_%1.bmp").arg(QLatin1String(gate)));
        report(gen::writeBmp4(drawSymbol(*symbol), path), path);
    }
#undef VERLANOR_GATE_NAME
    const QImage icon = app::drawIcon();
    const QString ico = pictures.filePath(QStringLiteral("verlanor.ico"));
    report(writeFile(iconFile(icon), ico), ico);
    const QString png = pictures.filePath(QStringLiteral("verlanor.png"));
    report(icon.save(png, "PNG"), png);
    for (const IconSize& size : kIconSizes) {
        const QString path = pictures.filePath(QStringLiteral("icons/verlanor_%1.png").arg(size.size));
        report(iconAtSize(icon, size).save(path, "PNG"), path);
    }
    return ok ? 0 : 1;
}
