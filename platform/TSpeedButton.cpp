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
    setFont(makeFont(19));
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

QPoint TSpeedButton::glyphPos() const
{
    return pic::layoutSwitch(rect(), fontMetrics(), text(), glyph_.size()).glyph;
}

QPoint TSpeedButton::captionPos() const
{
    return pic::layoutSwitch(rect(), fontMetrics(), text(), glyph_.size()).caption;
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);

    const pic::SwitchLayout at = pic::layoutSwitch(rect(), fontMetrics(), text(), glyph_.size());
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!glyph_.drawn().isNull())
        p.drawImage(at.glyph + shift, glyph_.drawn());
    p.setPen(clWindowText());
    p.drawText(at.caption + shift + QPoint(0, fontMetrics().ascent()), text());
}

} // namespace plat
