#include "picture/BitmapReader.h"

#include "picture/PictureMemory.h"
#include "picture/RegularFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// The reader trusts nothing in the file. Every field is read through a
// bounds check, every size is computed in 64 bits, and the picture is only
// allocated once the bytes it will be decoded from are known to be there.
// Decoding is done here rather than by Qt's image plugins, which accept
// damaged files without a word.

namespace pic {
namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kMaxPixels = qint64(1) << 25;
// No bitmap this reader accepts needs more: the largest picture holds
// 2^25 pixels of 4 bytes, and the rest is headers and a colour table.
constexpr qint64 kMaxFileSize = qint64(256) << 20;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

class Bytes {
public:
    explicit Bytes(const QByteArray& bytes)
        : data_(reinterpret_cast<const uchar*>(bytes.constData())), size_(bytes.size()) {}

    qint64 size() const { return size_; }

    // Throws EReadError unless [offset, offset + length) lies in the bytes.
    void require(qint64 offset, qint64 length) const
    {
        if (offset < 0 || length < 0 || offset > size_ || length > size_ - offset)
            throw EReadError();
    }

    // The accessors below expect the caller to have called require().
    const uchar* at(qint64 offset) const { return data_ + offset; }
    quint16 u16(qint64 offset) const { return qFromLittleEndian<quint16>(data_ + offset); }
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(data_ + offset); }
    qint32 s32(qint64 offset) const { return qFromLittleEndian<qint32>(data_ + offset); }

private:
    const uchar* data_;
    qint64 size_;
};

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255 with
// rounding, so that an all-ones field of any width is full intensity.
class Channel {
public:
    explicit Channel(quint32 mask)
        : mask_(mask), shift_(std::countr_zero(mask)), max_(mask >> shift_)
    {
        // A table is cheap for the usual narrow fields; wide ones are rare
        // enough to compute per pixel.
        if (max_ <= 0xFFFF) {
            table_.resize(max_ + 1);
            for (quint32 v = 0; v <= max_; ++v)
                table_[v] = scale(v);
        }
    }

    int operator()(quint32 pixel) const
    {
        const quint32 v = (pixel & mask_) >> shift_;
        return table_.empty() ? scale(v) : table_[v];
    }

private:
    uchar scale(quint32 v) const { return uchar((quint64(v) * 255 + max_ / 2) / max_); }

    quint32 mask_;
    int shift_;
    quint32 max_;
    std::vector<uchar> table_;
};

bool isContiguous(quint32 mask)
{
    if (mask == 0)
        return false;
    const quint32 low = mask >> std::countr_zero(mask);
    return (low & (low + 1)) == 0;
}

// Red, green and blue masks; any of them empty, overlapping another, having
// gaps or reaching beyond the pixel is not a bitmap.
void checkMasks(const std::array<quint32, 3>& masks, int bitsPerPixel)
{
    const auto [r, g, b] = masks;
    const quint64 pixelBits = (quint64(1) << bitsPerPixel) - 1;
    if (!isContiguous(r) || !isContiguous(g) || !isContiguous(b) || (r & g) || (r & b) || (g & b)
        || ((r | g | b) & ~pixelBits))
        throw EInvalidGraphic();
}

struct Layout {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    quint32 compression = Rgb;
    std::array<quint32, 3> masks{};
    std::array<QRgb, 256> palette{};
    int paletteSize = 0;
    qint64 stride = 0;
    qint64 dataOffset = 0;
    qint64 dataEnd = 0;
};

template <typename T, std::size_t N>
bool isOneOf(T value, const T (&accepted)[N])
{
    return std::find(std::begin(accepted), std::end(accepted), value) != std::end(accepted);
}

bool isAcceptedHeaderSize(quint32 size)
{
    static constexpr quint32 kSizes[] = {12, 40, 52, 56, 108, 124};
    return isOneOf(size, kSizes);
}

bool isAcceptedDepth(int bits)
{
    static constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    return isOneOf(bits, kDepths);
}

bool compressionFitsDepth(quint32 compression, int bits)
{
    switch (compression) {
    case Rgb: return true;
    case Rle8: return bits == 8;
    case Rle4: return bits == 4;
    case BitFields: return bits == 16 || bits == 32;
    default: return false; // JPEG, PNG, RLE24, Huffman, alpha bit-fields
    }
}

// Reads and checks the headers, the masks and the colour table. The order of
// the checks decides which error a damaged file gets: what cannot describe a
// bitmap at all first, then what announces more than the file holds.
Layout readLayout(const Bytes& in)
{
    if (in.size() < kFileHeaderSize)
        throw EReadError();
    if (in.at(0)[0] != 'B' || in.at(0)[1] != 'M')
        throw EInvalidGraphic();
    const quint32 fileSize = in.u32(2);
    const quint32 dataOffset = in.u32(10);

    constexpr qint64 info = kFileHeaderSize;
    in.require(info, 4);
    const quint32 headerSize = in.u32(info);
    if (!isAcceptedHeaderSize(headerSize))
        throw EInvalidGraphic();
    in.require(info, headerSize);

    Layout l;
    quint32 planes = 0;
    quint32 colorsUsed = 0;
    quint32 imageSize = 0;
    if (headerSize == 12) {
        l.width = in.u16(info + 4);
        l.height = in.u16(info + 6);
        planes = in.u16(info + 8);
        l.bitsPerPixel = in.u16(info + 10);
    } else {
        const qint32 height = in.s32(info + 8);
        if (height == INT_MIN)
            throw EInvalidGraphic();
        l.width = in.s32(info + 4);
        l.topDown = height < 0;
        l.height = l.topDown ? -qint64(height) : qint64(height);
        planes = in.u16(info + 12);
        l.bitsPerPixel = in.u16(info + 14);
        l.compression = in.u32(info + 16);
        imageSize = in.u32(info + 20);
        colorsUsed = in.u32(info + 32);
    }
    const bool rle = l.compression == Rle8 || l.compression == Rle4;
    if (planes != 1 || !isAcceptedDepth(l.bitsPerPixel)
        || !compressionFitsDepth(l.compression, l.bitsPerPixel)
        || l.width <= 0 || l.height <= 0 || l.width * l.height > kMaxPixels
        || (rle && l.topDown))
        throw EInvalidGraphic();
    if (fileSize > in.size())
        throw EReadError();

    qint64 tablePos = info + headerSize;
    if (l.compression == BitFields) {
        // Before version 2 of the info header the masks follow it.
        constexpr qint64 maskPos = info + 40;
        if (headerSize == 40) {
            in.require(maskPos, 12);
            tablePos += 12;
        }
        l.masks = {in.u32(maskPos), in.u32(maskPos + 4), in.u32(maskPos + 8)};
        checkMasks(l.masks, l.bitsPerPixel);
    } else if (l.bitsPerPixel == 16) {
        l.masks = {0x7C00, 0x03E0, 0x001F};
    } else if (l.bitsPerPixel == 32) {
        l.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }

    // The OS/2 header has no colour count: the table fills the space up to
    // the pixels, at most one entry per possible index.
    const qint64 entrySize = headerSize == 12 ? 3 : 4;
    qint64 entries = 0;
    if (l.bitsPerPixel <= 8) {
        const qint64 indices = qint64(1) << l.bitsPerPixel;
        if (headerSize == 12)
            entries = dataOffset >= tablePos ? qMin(indices, (dataOffset - tablePos) / entrySize) : indices;
        else if (colorsUsed > indices)
            throw EInvalidGraphic();
        else
            entries = colorsUsed ? colorsUsed : indices;
    } else if (headerSize != 12) {
        entries = colorsUsed; // present but unused by true-colour pixels
    }
    const qint64 tableEnd = tablePos + entries * entrySize;
    if (tableEnd > in.size())
        throw EReadError();
    if (dataOffset < tableEnd)
        throw EInvalidGraphic();
    if (l.bitsPerPixel <= 8) {
        l.paletteSize = int(entries);
        for (int i = 0; i < l.paletteSize; ++i) {
            const uchar* e = in.at(tablePos + i * entrySize);
            l.palette[i] = qRgb(e[2], e[1], e[0]);
        }
    }

    l.stride = (l.width * l.bitsPerPixel + 31) / 32 * 4;
    l.dataOffset = dataOffset;
    if (dataOffset > in.size() || (imageSize && imageSize > in.size() - dataOffset))
        throw EReadError();
    if (rle) {
        l.dataEnd = imageSize ? dataOffset + imageSize : in.size();
    } else {
        l.dataEnd = dataOffset + l.stride * l.height;
        if (l.dataEnd > in.size())
            throw EReadError();
    }
    return l;
}

class Canvas {
public:
    explicit Canvas(const Layout& l)
        : image_(allocatePicture(int(l.width), int(l.height), QImage::Format_RGB32)), layout_(l)
    {
        bits_ = image_.bits();
        bytesPerLine_ = image_.bytesPerLine();
    }

    // `fileRow` counts in file order: from the bottom unless the file is top-down.
    QRgb* row(qint64 fileRow)
    {
        const qint64 y = layout_.topDown ? fileRow : layout_.height - 1 - fileRow;
        return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
    }

    QRgb colour(uint index) const
    {
        if (index >= uint(layout_.paletteSize))
            throw EInvalidGraphic();
        return layout_.palette[index];
    }

    void fill(QRgb colour) { image_.fill(colour); }
    QImage take() { return std::move(image_); }

private:
    QImage image_;
    const Layout& layout_;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
};

template <int Bits>
void decodeIndexedRow(const uchar* src, QRgb* dst, qint64 width, const Canvas& canvas)
{
    constexpr int perByte = 8 / Bits;
    constexpr uint valueMask = (1u << Bits) - 1;
    for (qint64 x = 0; x < width; ++x) {
        const int shift = 8 - Bits * int(x % perByte + 1);
        dst[x] = canvas.colour((src[x / perByte] >> shift) & valueMask);
    }
}

// Blue, green, red per pixel; four pixels at a time lie in three
// little-endian words, which the start-up's pictures decode through.
void decodeBgrRow(const uchar* src, QRgb* dst, qint64 width)
{
    qint64 x = 0;
    for (; x + 4 <= width; x += 4, src += 12) {
        const quint32 a = qFromLittleEndian<quint32>(src);     // B0 G0 R0 B1
        const quint32 b = qFromLittleEndian<quint32>(src + 4); // G1 R1 B2 G2
        const quint32 c = qFromLittleEndian<quint32>(src + 8); // R2 B3 G3 R3
        dst[x] = 0xFF000000u | (a & 0xFFFFFFu);
        dst[x + 1] = 0xFF000000u | (a >> 24) | ((b & 0xFFFFu) << 8);
        dst[x + 2] = 0xFF000000u | (b >> 16) | ((c & 0xFFu) << 16);
        dst[x + 3] = 0xFF000000u | (c >> 8);
    }
    for (; x < width; ++x, src += 3)
        dst[x] = qRgb(src[2], src[1], src[0]);
}

template <int PixelBytes>
void decodeMaskedRows(const Layout& l, const Bytes& in, Canvas& canvas)
{
    const Channel r(l.masks[0]), g(l.masks[1]), b(l.masks[2]);
    for (qint64 y = 0; y < l.height; ++y) {
        const uchar* src = in.at(l.dataOffset + y * l.stride);
        QRgb* dst = canvas.row(y);
        for (qint64 x = 0; x < l.width; ++x, src += PixelBytes) {
            const quint32 p = PixelBytes == 2 ? qFromLittleEndian<quint16>(src) : qFromLittleEndian<quint32>(src);
            dst[x] = qRgb(r(p), g(p), b(p));
        }
    }
}

void decodeUncompressed(const Layout& l, const Bytes& in, Canvas& canvas)
{
    if (l.bitsPerPixel == 16)
        return decodeMaskedRows<2>(l, in, canvas);
    if (l.bitsPerPixel == 32)
        return decodeMaskedRows<4>(l, in, canvas);
    for (qint64 y = 0; y < l.height; ++y) {
        const uchar* src = in.at(l.dataOffset + y * l.stride);
        QRgb* dst = canvas.row(y);
        switch (l.bitsPerPixel) {
        case 1: decodeIndexedRow<1>(src, dst, l.width, canvas); break;
        case 4: decodeIndexedRow<4>(src, dst, l.width, canvas); break;
        case 8: decodeIndexedRow<8>(src, dst, l.width, canvas); break;
        case 24: decodeBgrRow(src, dst, l.width); break;
        }
    }
}

// Run-length data, 8 or 4 bits per pixel. Pixels that a delta or an early
// end of line or of bitmap passes over keep palette colour 0. A run or a
// delta that leaves the picture is refused rather than clipped: the file is
// damaged and what follows cannot be trusted. Data that stops before the
// end-of-bitmap code is a short file, unless every row has been ended.
void decodeRle(const Layout& l, const Bytes& in, Canvas& canvas)
{
    const bool four = l.compression == Rle4;
    canvas.fill(canvas.colour(0));
    qint64 pos = l.dataOffset;
    const qint64 end = l.dataEnd;
    qint64 x = 0;
    qint64 y = 0; // file row, from the bottom
    const auto next = [&]() -> uint {
        if (pos >= end)
            throw EReadError();
        return *in.at(pos++);
    };
    const auto span = [&](qint64 pixels) {
        if (y >= l.height || pixels > l.width - x)
            throw EInvalidGraphic();
        QRgb* dst = canvas.row(y) + x;
        x += pixels;
        return dst;
    };
    for (;;) {
        if (pos >= end) {
            if (y >= l.height)
                return;
            throw EReadError();
        }
        const uint count = next();
        const uint value = next();
        if (count > 0) {
            QRgb* dst = span(count);
            const QRgb even = canvas.colour(four ? value >> 4 : value);
            const QRgb odd = four && count > 1 ? canvas.colour(value & 0xF) : even;
            for (uint i = 0; i < count; ++i)
                dst[i] = (i & 1) ? odd : even;
        } else if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            return;
        } else if (value == 2) { // delta: right and up
            const qint64 dx = next();
            const qint64 dy = next();
            if (dx > l.width - x || dy >= l.height - y)
                throw EInvalidGraphic();
            x += dx;
            y += dy;
        } else { // absolute run of `value` pixels, padded to a 16-bit boundary
            QRgb* dst = span(value);
            const qint64 bytes = four ? (value + 1) / 2 : value;
            if (bytes > end - pos)
                throw EReadError();
            const uchar* src = in.at(pos);
            for (uint i = 0; i < value; ++i)
                dst[i] = canvas.colour(four ? (src[i / 2] >> ((i & 1) ? 0 : 4)) & 0xF : src[i]);
            pos += bytes + (bytes & 1);
        }
    }
}

// A file's bytes, read whole.
struct FileBytes {
    std::unique_ptr<char[]> data;
    qint64 size = 0;
};

// Reads a regular file whole (see RegularFile for what else is refused).
FileBytes readRegularFile(const QString& fileName)
{
    RegularFile file(fileName);
    if (file.size() > kMaxFileSize)
        throw EInvalidGraphic();

    // One spare byte lets the read that finds the end fit without growing.
    FileBytes bytes;
    qint64 capacity = file.size() + 1;
    bytes.data = allocatePictureBytes(std::size_t(capacity));
    for (;;) {
        if (bytes.size == capacity) {
            if (bytes.size > kMaxFileSize)
                throw EInvalidGraphic(); // grew while being read
            const qint64 grown = qMin(capacity * 2, kMaxFileSize + 1);
            std::unique_ptr<char[]> larger = allocatePictureBytes(std::size_t(grown));
            std::memcpy(larger.get(), bytes.data.get(), std::size_t(bytes.size));
            bytes.data = std::move(larger);
            capacity = grown;
        }
        const qint64 n = file.read(bytes.data.get() + bytes.size, capacity - bytes.size);
        if (n == 0)
            break;
        bytes.size += n;
    }
    return bytes;
}

} // namespace

QImage decodeBitmap(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    try {
        const Bytes in(bytes);
        const Layout layout = readLayout(in);
        Canvas canvas(layout);
        if (layout.compression == Rle8 || layout.compression == Rle4)
            decodeRle(layout, in, canvas);
        else
            decodeUncompressed(layout, in, canvas);
        return canvas.take();
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

QImage readBitmapFile(const QString& fileName)
{
    // The file's bytes are freed as soon as the picture is decoded, before
    // the caller makes its transparent copy.
    const FileBytes file = readRegularFile(fileName);
    return decodeBitmap(QByteArray::fromRawData(file.data.get(), qsizetype(file.size)));
}

} // namespace pic
