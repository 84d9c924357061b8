#include "platform/ShownPicture.h"

#include "picture/Scaled.h"

#include <utility>

namespace plat {

void ShownPicture::set(QImage picture)
{
    if (scale().isOne()) {
        picture_.set(std::move(picture));
        resource_.clear();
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
    scaled_ = std::move(shown);
    scaledAt_ = scale();
    stale_ = false;
}

void ShownPicture::setResource(const QString& name)
{
    picture_.setResource(name);
    resource_ = name;
    scaled_ = QImage();
    stale_ = true;
}

const QImage& ShownPicture::drawn() const
{
    if (scale().isOne())
        return picture_.drawn();
    // Drawn again when the picture or the scale has changed (a window moved
    // to a screen of another density).
    if (stale_ || !(scaledAt_ == scale())) {
        try {
            // A built-in picture is drawn anew at the scale, sharp.
            scaled_ = resource_.isEmpty()
                          ? pic::scaledPicture(picture_.drawn(), scale().ratio())
                          : pic::transparentByBottomLeft(pic::builtInPicture(resource_, scale().ratio()));
        } catch (const pic::Exception&) {
            scaled_ = QImage(); // a picture that memory cannot hold is drawn as none
        }
        scaledAt_ = scale();
        stale_ = false;
    }
    return scaled_;
}

} // namespace plat
