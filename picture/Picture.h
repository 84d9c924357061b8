#pragma once
// A picture as the program's controls draw it: a picture file's or a built-in
// picture's pixels, with the colour of its bottom-left pixel transparent.
// It belongs to the picture library (with the reader and the picture memory),
// which needs Qt Gui alone.

#include "picture/Errors.h"

#include <QImage>
#include <QString>

namespace pic {

// The picture with every pixel of its bottom-left pixel's colour made
// transparent, as Format_ARGB32. A 32-bit picture that nothing else holds is
// made transparent in place; otherwise the copy is a new picture. Throws
// EOutOfMemory when that copy cannot be allocated.
QImage transparentByBottomLeft(QImage picture);

// A picture as a control draws it: made transparent by its bottom-left pixel.
// Only the transparent copy is kept; the picture as given is told again from
// it (an RGB32 picture's pixels are all opaque, so the transparent ones are
// the key's), or kept beside it when it has another format. A built-in
// picture is named, not decoded, until it is first asked for: a page's reset
// puts a file in its place before anyone looks, and a page is drawn only once
// shown.
class Picture {
public:
    // Takes the picture; on EOutOfMemory the previous one stays.
    void set(QImage picture);
    void setResource(const QString& name); // a Qt resource, decoded on first use
    QImage original() const;
    const QImage& drawn() const;
    QSize size() const { return drawn().size(); }

private:
    void store(QImage picture) const;
    void load() const;

    mutable QString resource_;
    mutable QImage drawn_;
    mutable QImage original_; // only for pictures other than RGB32
    mutable QRgb key_ = 0;
};

} // namespace pic
