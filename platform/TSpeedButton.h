#pragma once
// A push button that shows a caption with a picture to its right, never takes
// the keyboard focus and never stays down.

#include "picture/SwitchLayout.h"
#include "platform/ShownPicture.h"

#include <QAbstractButton>
#include <QImage>
#include <QPoint>
#include <QString>

namespace plat {

class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);

    // The picture beside the caption; its bottom-left pixel's colour is
    // transparent. Throws EOutOfMemory, keeping the picture it had, when the
    // transparent copy cannot be allocated.
    void setGlyph(QImage glyph);
    void setBuiltInGlyph(const QString& resource);
    QImage glyph() const { return glyph_.original(); }

    // Where the picture and the caption are drawn, in the button's coordinates,
    // for the button's present size, caption and picture (raised look).
    QPoint glyphPos() const;
    QPoint captionPos() const; // top-left corner of the caption's text line

protected:
    void paintEvent(QPaintEvent*) override;

private:
    pic::SwitchLayout layout() const; // in the button's coordinates, at the scale

    ShownPicture glyph_;
};

} // namespace plat
