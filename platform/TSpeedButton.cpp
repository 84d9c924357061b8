#include "platform/TSpeedButton.h"

#include "platform/ControlBasics.h"
#include "picture/SwitchLayout.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <utility>

namespace plat {

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setDesignFont(this, 19);
}

void TSpeedButton::setGlyph(QImage glyph)
{
    glyph_.set(std::move(glyph));
    update();
}

void TSpeedButton::setBuiltInGlyph(const QString& resource)
{
    glyph_.setResource(resource);
    update();
}

pic::SwitchLayout TSpeedButton::layout() const
{
    if (scale().isOne())
        return pic::layoutSwitch(rect(), fontMetrics(), text(), glyph_.size());
    // Laid out as at 96 dpi, with the picture's and the caption's sizes
    // there, and then scaled like every other place: the contact pictures'
    // terminals then meet the wires, which are scaled places too.
    const QRect design(QPoint(0, 0), designGeometry(this).size());
    const QSize picture = glyph_.original().size();
    const pic::SwitchLayout at = pic::layoutSwitch(design, QFontMetrics(makeDesignFont(19)), text(), picture);
    return {scale()(at.glyph), scale()(at.caption)};
}

QPoint TSpeedButton::glyphPos() const { return layout().glyph; }

QPoint TSpeedButton::captionPos() const { return layout().caption; }

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);

    const pic::SwitchLayout at = layout();
    const QPoint shift = isDown() ? QPoint(lineWidth(), lineWidth()) : QPoint(0, 0);
    if (!glyph_.drawn().isNull())
        p.drawImage(at.glyph + shift, glyph_.drawn());
    p.setPen(clWindowText());
    p.drawText(at.caption + shift + QPoint(0, fontMetrics().ascent()), text());
}

} // namespace plat
