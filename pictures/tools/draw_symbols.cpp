// Draws the seven gate symbols (IEC 60617 rectangular form) shown in each
// page's symbol box, and the program's icon.
//
//   draw_symbols <pictures folder>
//
// writes builtin/symbol_<gate>.bmp, verlanor.png and verlanor.ico (the icon
// at Windows' sizes, 16 to 256 px) into that folder, and
// icons/verlanor_<size>.png, the icon at the other sizes of the desktop's icon
// theme. Every symbol is assembled from the same few drawing steps, so that
// NAND is ET plus the negation indicator pixel for pixel, NOR is OU plus the
// indicator, NON is OUI plus the indicator, and OUX differs from OU only in
// the sign before the one.

#include "BmpWriter.h"
#include "pages/Kinds.h"
#include "Icon.h"
#include "Pixels.h"

#include <QBuffer>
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

// ---- The icon at every size ------------------------------------------------

// The icon itself is drawn by the program (Icon.cpp); the files written here
// are its copies for the desktop and for Windows.
constexpr int kIconSize = 32;

// Each size repeats the 32-px icon's rows and columns, every one of them some
// whole number of times (0, 1, 2, ...), so every edge stays on a pixel
// boundary and only the icon's own colours appear. Multiples of 32 scale
// every line evenly. The others list, per row and column of the 32-px icon,
// how often it is repeated: the smaller sizes drop margins and repeated blank
// or duplicate lines, keeping one of each distinct line where they can, and
// the two inputs as far from the output as each other; 40 and 48 px double
// the strokes so that every line is 2 px thick.
struct IconSize {
    int size;
    const char* columns; // 32 repeat counts, left to right
    const char* rows;    // 32 repeat counts, top to bottom
    bool theme;          // one of the desktop icon theme's sizes (icons/)
    bool windows;        // one of the sizes in the Windows icon file
};

const IconSize kIconSizes[] = {
    // 16 px cannot keep every distinct row: the one's upright loses its top
    // row, its flag now on the first.
    {16, "10110000110001100111101110000110", "00010101111100011010101110011000", true, true},
    // 20 px is 22 px with one blank column fewer inside the body and at the
    // right, and one blank row fewer on either side of the output.
    {20, "01110101110001011111101111010100", "00110111111100011001011111011100", false, true},
    {22, "01110101110101011111101111010110", "00110111111100111001111111011100", true, false},
    {24, "01110101110101111111111111010110", "00110111111110111011111111011100", true, true},
    {32, nullptr, nullptr, false, true},
    // 40 px is 20 px with every line doubled.
    {40, "02220202220002022222202222020200", "00220222222200022002022222022200", false, true},
    {48, "11212121211112222222112221212111", "11121122222211122121212221122111", true, true},
    {64, nullptr, nullptr, true, true},
    {128, nullptr, nullptr, true, false},
    {256, nullptr, nullptr, true, true},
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

// One image of a Windows icon file in 32-bit colour: the bitmap header, whose
// height counts the colour bitmap and the mask, the rows bottom up in BGRA,
// then the AND mask, whose set bits mark the transparent pixels for the
// programs that draw without alpha.
QByteArray iconBitmap(const QImage& image)
{
    const int size = image.width();
    const int maskStride = (size + 31) / 32 * 4;
    const quint32 imageBytes = quint32(size * (4 * size + maskStride));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32)
        << quint32(0) << imageBytes << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    QByteArray mask;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray maskRow(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(qAlpha(pixel));
            if (qAlpha(pixel) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        mask += maskRow;
    }
    out.writeRawData(mask.constData(), int(mask.size()));
    return bytes;
}

// A Windows icon file with the icon at each of Windows' sizes, smallest
// first, in 32-bit colour with alpha. The 256-px image is stored as PNG, as
// Windows reads it and writes it itself.
QByteArray iconFile(const QImage& icon)
{
    QList<QPair<int, QByteArray>> images;
    for (const IconSize& size : kIconSizes) {
        if (!size.windows)
            continue;
        const QImage image = iconAtSize(icon, size);
        QByteArray data;
        if (size.size >= 256) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "PNG"))
                throw std::runtime_error("cannot encode the 256-px icon as PNG");
        } else {
            data = iconBitmap(image);
        }
        images.append({size.size, data});
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const auto& [size, data] : images) {
        // A width and height of 0 stand for 256.
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(data.size()) << offset;
        offset += quint32(data.size());
    }
    for (const auto& image : images)
        out.writeRawData(image.second.constData(), int(image.second.size()));
    return bytes;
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
    const QImage icon = plat::drawIcon();
    const QString ico = pictures.filePath(QStringLiteral("verlanor.ico"));
    report(writeFile(iconFile(icon), ico), ico);
    const QString png = pictures.filePath(QStringLiteral("verlanor.png"));
    report(icon.save(png, "PNG"), png);
    for (const IconSize& size : kIconSizes) {
        if (!size.theme)
            continue;
        const QString path = pictures.filePath(QStringLiteral("icons/verlanor_%1.png").arg(size.size));
        report(iconAtSize(icon, size).save(path, "PNG"), path);
    }
    return ok ? 0 : 1;
}
