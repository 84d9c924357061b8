/*
 * Hands the picture to a ShownPicture and paints what that returns for the window's pixel ratio.
 */
#include "platform/TImage.h"

#include <QPainter>

#include <utility>

namespace plat {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(QImage picture)
{
    picture_.set(std::move(picture));
    update();
}

void TImage::setBuiltInPicture(const QString& resource, pic::Drawing drawing)
{
    picture_.setResource(resource, std::move(drawing));
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& drawn = picture_.drawn(devicePixelRatioF());
    // Null also when memory could not hold the scaled copy: nothing is painted then.
    if (drawn.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, drawn);
}

} // namespace plat
