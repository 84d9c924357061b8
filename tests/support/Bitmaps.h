#pragma once
// Windows bitmap files made in memory for the tests: a header whose every
// field a test can set, and a plain 24-bit picture. The committed pictures'
// own writer is pictures/tools/BmpWriter; this one also makes files that are
// wrong on purpose.

#include <QByteArray>
#include <QVector>
#include <QtEndian>
#include <QtGlobal>
#include <QColor>

namespace fixture {

// Writes `value` little-endian, `size` (2 or 4) bytes long, at `offset`.
inline void putLE(QByteArray& bytes, qsizetype offset, quint32 value, int size)
{
    if (size == 2)
        qToLittleEndian<quint16>(quint16(value), bytes.data() + offset);
    else
        qToLittleEndian<quint32>(value, bytes.data() + offset);
}

// A bitmap with a 40-byte header and `palette` after it around `pixels`,
// which are stored as given; the header counts the palette's colours and
// the pixels' bytes.
inline QByteArray bitmapFile(int bits, quint32 compression, qint32 width, qint32 height, const QByteArray& pixels,
                             const QVector<QRgb>& palette = {})
{
    const qsizetype header = 14 + 40 + 4 * palette.size();
    QByteArray f(header, '\0');
    f[0] = 'B';
    f[1] = 'M';
    putLE(f, 2, quint32(header + pixels.size()), 4);
    putLE(f, 10, quint32(header), 4);
    putLE(f, 14, 40, 4);
    putLE(f, 18, quint32(width), 4);
    putLE(f, 22, quint32(height), 4);
    putLE(f, 26, 1, 2);
    putLE(f, 28, quint32(bits), 2);
    putLE(f, 30, compression, 4);
    putLE(f, 34, quint32(pixels.size()), 4);
    putLE(f, 46, quint32(palette.size()), 4);
    for (qsizetype i = 0; i < palette.size(); ++i) {
        f[54 + 4 * i] = char(qBlue(palette[i]));
        f[55 + 4 * i] = char(qGreen(palette[i]));
        f[56 + 4 * i] = char(qRed(palette[i]));
    }
    return f + pixels;
}

// A valid uncompressed 24-bit bitmap of `width`×`height`, every byte of its
// rows `byte` (a grey).
inline QByteArray plainBitmap24(int width, int height, char byte)
{
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    return bitmapFile(24, 0, width, height, QByteArray(stride * height, byte));
}

} // namespace fixture
