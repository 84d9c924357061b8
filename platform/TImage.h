#pragma once
// A picture box: draws its picture from its top-left corner, with the
// picture's bottom-left pixel's colour transparent, at the controls' scale
// (see ShownPicture).

#include "platform/ShownPicture.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace plat {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);
    // Throws EOutOfMemory, keeping the picture it had, when the transparent
    // copy cannot be allocated.
    void setPicture(QImage picture);
    // A built-in picture; at a scale other than 1 drawn by `drawing` where
    // it is given (see pic::builtInPicture).
    void setBuiltInPicture(const QString& resource, pic::Drawing drawing = {});
    QImage picture() const { return picture_.original(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ShownPicture picture_;
};

} // namespace plat
