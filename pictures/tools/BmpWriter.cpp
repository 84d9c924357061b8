/*
 * Builds a complete Windows bitmap in memory and only then writes it to disk. Both writers convert
 * the source to RGB32, work out the padded row length, start the buffer with the shared headers
 * and append pixel rows from the bottom up. The 4-bit writer also puts the palette between headers
 * and pixels, and stores each pixel as its index there.
 */
#include "BmpWriter.h"

#include <QFile>
#include <stdexcept>

namespace gen {

const QVector<QRgb>& standardPalette16()
{
    static const QVector<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

namespace {

void put16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

// Lowest byte first, as the format requires: 118 becomes 76 00 00 00 in hexadecimal.
void put32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

QByteArray headers(int width, int height, int bits, int paletteSize, quint32 imageSize)
{
    // Pixel data starts after both headers and four bytes per palette entry: 14 + 40 + 4 * 16 =
    // 118 for the 4-bit files, 54 without a palette.
    const quint32 offset = 14 + 40 + 4 * paletteSize;
    QByteArray out;
    out.append("BM");
    put32(out, offset + imageSize);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(width));
    // A positive height declares the rows bottom-up, so it must agree with the callers' descending
    // loops.
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0); // no compression
    put32(out, imageSize);
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, quint32(paletteSize));
    put32(out, 0);
    return out;
}

bool save(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

bool writeBmp24(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const int stride = (image.width() * 3 + 3) & ~3;
    QByteArray out = headers(image.width(), image.height(), 24, 0, quint32(stride * image.height()));
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            row.append(char(qBlue(line[x])));
            row.append(char(qGreen(line[x])));
            row.append(char(qRed(line[x])));
        }
        row.append(QByteArray(stride - row.size(), '\0'));
        out.append(row);
    }
    return save(out, path);
}

bool writeBmp4(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QVector<QRgb>& palette = standardPalette16();
    const int stride = ((image.width() + 1) / 2 + 3) & ~3;
    QByteArray out = headers(image.width(), image.height(), 4, 16, quint32(stride * image.height()));
    for (QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            // The palette entries have alpha 255, so alpha is forced to match before comparing.
            const int index = palette.indexOf(image.pixel(x, y) | 0xff000000u);
            if (index < 0)
                throw std::invalid_argument("pixel outside the 16-colour palette");
            // The left pixel of each pair takes the high four bits: indices 9 and 15 give 0x9F.
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    return save(out, path);
}

} // namespace gen
