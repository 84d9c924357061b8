// Draws the seven gate symbols (IEC 60617 rectangular form) shown in each
// page's symbol box, and the program's icon.
//
//   draw_symbols <pictures folder>
//
// writes builtin/symbol_<gate>.bmp, verlanor.png and verlanor.ico (the icon
// at Windows' sizes, 16 to 256 px) into that folder, and
// icons/verlanor_<size>.png, the icon at the other sizes of the desktop's icon
// theme. The symbols are drawn by the picture library (picture/Symbols.cpp)
// from the recipe of each kind's table (pages/<kind>.cpp), as the program
// draws them at its display's ratio.

#include "BmpWriter.h"
#include "pages/Gates.h"
#include "app/Icon.h"
#include "picture/Symbols.h"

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

// ---- The icon ---------------------------------------------------------------

// The icon itself is drawn by the program (app/Icon.cpp); the files written
// here are its copies for the desktop and for Windows.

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
QByteArray iconFile()
{
    QList<QPair<int, QByteArray>> images;
    for (int size : app::windowsIconSizes()) {
        const QImage image = app::drawIcon(size);
        QByteArray data;
        if (size >= 256) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "PNG"))
                throw std::runtime_error("cannot encode the 256-px icon as PNG");
        } else {
            data = iconBitmap(image);
        }
        images.append({size, data});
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
    // One symbol for every gate kind that the program lists, drawn from its
    // table's recipe into the built-in picture that its page shows.
    const QLatin1String resources(":/pictures/");
    for (const pages::Kind& kind : pages::kKinds) {
        const pages::GateTable& table = kind.table();
        const QString resource = QString::fromLatin1(table.symbolPicture ? table.symbolPicture : "");
        if (!resource.startsWith(resources)) {
            std::fprintf(stderr, "the symbol picture of %s, \"%s\", is no built-in picture (%s...)\n", kind.name,
                         qPrintable(resource), resources.data());
            ok = false;
            continue;
        }
        const QString path = pictures.filePath(QStringLiteral("builtin/") + resource.mid(resources.size()));
        report(gen::writeBmp4(pic::drawSymbol(table.symbol, 1.0), path), path);
    }
    const QImage icon = app::drawIcon();
    const QString ico = pictures.filePath(QStringLiteral("verlanor.ico"));
    report(writeFile(iconFile(), ico), ico);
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
