#include "platform/TGroupBox.h"

#include "platform/ControlBasics.h"

#include <QFontMetrics>
#include <QPainter>

namespace plat {

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, int pixels, bool bold, QColor colour)
    : QWidget(parent), caption_(caption)
{
    setDesignFont(this, pixels, bold);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    setPalette(pal);
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    // Etched frame: a light rectangle with a dark one a line up and left of
    // it, each line as thick as a 1-px line at the controls' scale.
    const int e = lineWidth();
    auto outline = [&p, e](const QRect& r, QColor colour) {
        p.fillRect(r.left(), r.top(), r.width(), e, colour);
        p.fillRect(r.left(), r.bottom() - e + 1, r.width(), e, colour);
        p.fillRect(r.left(), r.top(), e, r.height(), colour);
        p.fillRect(r.right() - e + 1, r.top(), e, r.height(), colour);
    };
    outline(QRect(e, top, width() - e, height() - top), clBtnHighlight());
    outline(QRect(0, top - e, width() - e, height() - top), clBtnShadow());
    if (caption_.isEmpty())
        return;
    const QRect text(scaled(8), 0, fm.horizontalAdvance(caption_), fm.height());
    p.fillRect(text, clBtnFace());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPoint(text.left(), fm.ascent()), caption_);
}

} // namespace plat
