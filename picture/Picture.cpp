/*
 * Turns a picture's bottom-left colour into transparency and keeps the result, decoding a named
 * resource only when it is first needed. drawn() and original() both go through load(), which
 * empties resource_ and passes the image to store(), as set() does directly. store() fills drawn_,
 * original_ and key_ together, and original() relies on the three matching.
 */
#include "picture/Picture.h"

#include "picture/PictureMemory.h"

#include <utility>

namespace pic {

QImage transparentByBottomLeft(QImage picture)
{
    if (picture.isNull())
        return {};
    // A picture with another holder is copied below, after pictureAllocation(), and not by the
    // hidden detach in bits().
    const bool own = picture.isDetached();
    if (own && picture.format() == QImage::Format_RGB32) {
        picture.convertTo(QImage::Format_ARGB32); // the same opaque pixels, relabelled
    } else if (!own || picture.format() != QImage::Format_ARGB32) {
        pictureAllocation();
        picture = requirePicture(picture.format() == QImage::Format_ARGB32
                                     ? picture.copy()
                                     : picture.convertToFormat(QImage::Format_ARGB32));
    }
    if (picture.format() != QImage::Format_ARGB32 || !picture.isDetached())
        throw EOutOfMemory();
    const QRgb key = picture.pixel(0, picture.height() - 1);
    uchar* bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return picture;
}

void Picture::set(QImage picture)
{
    resource_.clear();
    store(std::move(picture));
}

void Picture::setResource(const QString& name)
{
    resource_ = name;
    drawn_ = QImage();
    original_ = QImage();
}

void Picture::store(QImage picture) const
{
    if (picture.isNull()) {
        drawn_ = original_ = QImage();
        key_ = 0;
        return;
    }
    // An RGB32 picture gets no second reference here, so one moved in can be converted in place;
    // for other formats the reference in original makes transparentByBottomLeft() copy.
    const bool recoverable = picture.format() == QImage::Format_RGB32;
    QImage original = recoverable ? QImage() : picture;
    const QRgb key = picture.pixel(0, picture.height() - 1);
    // The old picture goes only once the new one is ready.
    drawn_ = transparentByBottomLeft(std::move(picture));
    original_ = std::move(original);
    key_ = key;
}

void Picture::load() const
{
    if (resource_.isEmpty())
        return;
    // Emptied before decoding, so a resource that fails is not tried again at the next call.
    const QString name = std::exchange(resource_, QString());
    try {
        store(QImage(name));
    } catch (const Exception&) {
        // A built-in picture that memory cannot hold is drawn as none.
    }
}

const QImage& Picture::drawn() const
{
    load();
    return drawn_;
}

QImage Picture::original() const
{
    load();
    if (drawn_.isNull() || !original_.isNull())
        return original_;
    QImage out(drawn_.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn_.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        // 0 marks replaced pixels alone, as opaque black is 0xff000000: with a white key, 0 turns
        // back into 0xffffffff.
        for (int x = 0; x < drawn_.width(); ++x)
            to[x] = from[x] == 0 ? key_ : from[x];
    }
    return out;
}

} // namespace pic
