#pragma once
// A picture as a control shows it at the controls' scale (see plat::Scale):
// the 96-dpi picture, a file's or a built-in one, made transparent by its
// bottom-left pixel, and drawn at the scale.

#include "picture/Picture.h"
#include "platform/Scale.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace plat {

class ShownPicture {
public:
    // Takes the picture; on EOutOfMemory the previous one stays.
    void set(QImage picture);
    void setResource(const QString& name); // a built-in picture, drawn on first use
    QImage original() const { return picture_.original(); } // at 96 dpi
    const QImage& drawn() const;                             // at the scale
    QSize size() const { return drawn().size(); }

private:
    pic::Picture picture_;
    QString resource_; // the built-in picture shown, if any
    mutable QImage scaled_;
    mutable Scale scaledAt_;
    mutable bool stale_ = true; // scaled_ is not of the present picture
};

} // namespace plat
