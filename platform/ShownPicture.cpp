#include "platform/ShownPicture.h"

#include "picture/PictureMemory.h"

#include <cmath>
#include <utility>

namespace plat {

namespace {

// Until the picture library draws its pictures at any scale: the 96-dpi
// picture, smoothly scaled.
QImage scaledPicture(const QImage& picture96, double ratio)
{
    if (picture96.isNull())
        return {};
    const QSize size(int(std::lround(picture96.width() * ratio)), int(std::lround(picture96.height() * ratio)));
    return pic::requirePicture(picture96.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage builtInPicture(const QString& resource, double ratio) { return scaledPicture(QImage(resource), ratio); }

} // namespace

void ShownPicture::set(QImage picture)
{
    if (scale().isOne()) {
        picture_.set(std::move(picture));
        resource_.clear();
        return;
    }
    // The old picture goes only once the new one is ready at the scale.
    pic::Picture next = picture_;
    next.set(std::move(picture));
    QImage shown = scaledPicture(next.drawn(), scale().ratio());
    picture_ = std::move(next);
    resource_.clear();
    scaled_ = std::move(shown);
    scaledAt_ = scale();
}

void ShownPicture::setResource(const QString& name)
{
    picture_.setResource(name);
    resource_ = name;
    scaled_ = QImage();
}

const QImage& ShownPicture::drawn() const
{
    if (scale().isOne())
        return picture_.drawn();
    if (!(scaledAt_ == scale()) || (scaled_.isNull() && !resource_.isEmpty())) {
        try {
            scaled_ = resource_.isEmpty() ? scaledPicture(picture_.drawn(), scale().ratio())
                                          : pic::transparentByBottomLeft(builtInPicture(resource_, scale().ratio()));
        } catch (const pic::Exception&) {
            scaled_ = QImage(); // a picture that memory cannot hold is drawn as none
        }
        scaledAt_ = scale();
    }
    return scaled_;
}

} // namespace plat
