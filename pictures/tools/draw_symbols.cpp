// Draws the seven gate symbols (IEC 60617 rectangular form) shown in each
// page's symbol box, and the program's icon.
//
//   draw_symbols <pictures folder>
//
// writes builtin/symbol_<gate>.bmp, verlanor.ico and verlanor.png into that
// folder, and icons/verlanor_<size>.png, the icon at the other sizes of the
// desktop's icon theme. The symbols are drawn by the picture library
// (picture/Symbols.cpp), which the program draws them with at its display's
// ratio.

#include "BmpWriter.h"
#include "pages/Kinds.h"
#include "app/Icon.h"
#include "picture/Symbols.h"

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
        const QImage symbol = pic::drawSymbol(QLatin1String(gate), 1.0);
        if (symbol.isNull()) {
            std::fprintf(stderr, "no symbol drawn for the gate kind %s: add it to kSymbols in picture/Symbols.cpp\n",
                         gate);
            ok = false;
            continue;
        }
        const QString path = pictures.filePath(QStringLiteral("builtin/symbol_%1.bmp").arg(QLatin1String(gate)));
        report(gen::writeBmp4(symbol, path), path);
    }
#undef VERLANOR_GATE_NAME
    const QImage icon = app::drawIcon();
    const QString ico = pictures.filePath(QStringLiteral("verlanor.ico"));
    report(writeFile(iconFile(icon), ico), ico);
    const QString png = pictures.filePath(QStringLiteral("verlanor.png"));
    report(icon.save(png, "PNG"), png);
    // The icon theme's other sizes, as the program's window offers them too.
    for (int size : app::iconSizes()) {
        if (size == icon.width())
            continue;
        const QString path = pictures.filePath(QStringLiteral("icons/verlanor_%1.png").arg(size));
        report(app::drawIcon(size).save(path, "PNG"), path);
    }
    return ok ? 0 : 1;
}
