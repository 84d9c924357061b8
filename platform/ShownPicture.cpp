#include "platform/ShownPicture.h"

#include "picture/Scaled.h"

#include <utility>

namespace plat {

void ShownPicture::set(QImage picture)
{
    if (scale().isOne()) {
        picture_.set(std::move(picture));
        resource_.clear();
        drawing_ = nullptr;
        scaled_ = QImage();
        stale_ = true;
        return;
    }
    // The old picture goes only once the new one is ready at the scale.
    pic::Picture next = picture_;
    next.set(std::move(picture));
    // A file's picture is resampled; the bottom-left rule has made it
    // transparent already, and the resampling keeps that.
    QImage shown = pic::scaledPicture(next.drawn(), scale().ratio());
    picture_ = std::move(next);
    resource_.clear();
    drawing_ = nullptr;
    scaled_ = std::move(shown);
    scaledAt_ = scale();
    scaledFactor_ = 1;
    stale_ = false;
}

void ShownPicture::setResource(const QString& name, pic::Drawing drawing)
{
    picture_.setResource(name);
    resource_ = name;
    drawing_ = std::move(drawing);
    scaled_ = QImage();
    stale_ = true;
}

const QImage& ShownPicture::drawn(double devicePixelRatio) const
{
    const int factor = wholeFactor(devicePixelRatio);
    if (factor == 1 && scale().isOne())
        return picture_.drawn();
    // Drawn again when the picture, the scale (a window moved to a screen of
    // another density) or the window's device pixel ratio has changed.
    const pic::Ratio at{scale().num * factor, scale().den};
    if (stale_ || !(scaledAt_ == scale()) || scaledFactor_ != factor) {
        try {
            // A built-in picture is drawn anew at the scale, sharp.
            scaled_ = resource_.isEmpty()
                          ? pic::scaledPicture(picture_.drawn(), at)
                          : pic::transparentByBottomLeft(pic::builtInPicture(resource_, at, drawing_));
            scaled_.setDevicePixelRatio(factor); // drawn at the window's size; a shared picture is copied
        } catch (const pic::Exception&) {
            scaled_ = QImage(); // a picture that memory cannot hold is drawn as none
        }
        scaledAt_ = scale();
        scaledFactor_ = factor;
        stale_ = false;
    }
    return scaled_;
}

QSize ShownPicture::size() const
{
    const QSize original = picture_.drawn().size();
    if (scale().isOne() || original.isEmpty())
        return original;
    return {pic::scaledLength(original.width(), scale().ratio()), pic::scaledLength(original.height(), scale().ratio())};
}

} // namespace plat
