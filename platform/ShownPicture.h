#pragma once
// A picture as a control shows it at the controls' scale (see plat::Scale):
// the 96-dpi picture, a file's or a built-in one, made transparent by its
// bottom-left pixel, and drawn at the scale (times the window's whole device
// pixel ratio, see wholeFactor).

#include "picture/Picture.h"
#include "picture/Scaled.h"
#include "platform/Scale.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace plat {

class ShownPicture {
public:
    // Takes the picture; on EOutOfMemory the previous one stays.
    void set(QImage picture);
    // A built-in picture, drawn on first use: by `drawing` at a scale other
    // than 1 where it is given (see pic::builtInPicture).
    void setResource(const QString& name, pic::Drawing drawing = {});
    QImage original() const { return picture_.original(); } // at 96 dpi
    // At the scale, for a window of that device pixel ratio: at a whole
    // ratio n > 1 drawn n times larger, with n as its own device pixel ratio.
    const QImage& drawn(double devicePixelRatio = 1.0) const;
    QSize size() const; // at the scale, in the window's pixels

private:
    pic::Picture picture_;
    QString resource_; // the built-in picture shown, if any
    pic::Drawing drawing_; // and what draws it
    mutable QImage scaled_;
    mutable Scale scaledAt_;
    mutable int scaledFactor_ = 1; // the whole device pixel ratio scaled_ is drawn for
    mutable bool stale_ = true; // scaled_ is not of the present picture
};

} // namespace plat
