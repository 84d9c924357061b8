#include "platform/TGroupBox.h"

#include "platform/ControlBasics.h"

#include <QFontMetrics>
#include <QPainter>

namespace plat {

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, const QFont& font, QColor colour)
    : QWidget(parent), caption_(caption)
{
    setFont(font);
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
    // Etched frame: a light rectangle with a dark one 1 px up and left of it.
    p.setPen(clBtnHighlight());
    p.drawRect(1, top, width() - 2, height() - top - 1);
    p.setPen(clBtnShadow());
    p.drawRect(0, top - 1, width() - 2, height() - top - 1);
    if (caption_.isEmpty())
        return;
    const QRect text(8, 0, fm.horizontalAdvance(caption_), fm.height());
    p.fillRect(text, clBtnFace());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPoint(text.left(), fm.ascent()), caption_);
}

} // namespace plat
