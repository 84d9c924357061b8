#include "platform/TLabel.h"

#include "platform/ControlBasics.h"

#include <QFontMetrics>
#include <QHash>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace plat {

namespace {

// A label is as wide as its text and as high as its font. The seven pages
// show mostly the same texts in the same fonts, and shaping a text costs more
// than making its label: each text is measured once in each font.
QSize measured(const QFont& font, const QString& text)
{
    static QHash<QFont, QHash<QString, QSize>> sizes;
    QSize& size = sizes[font][text];
    if (!size.isValid()) {
        const QFontMetrics fm(font);
        size = QSize(fm.horizontalAdvance(text), fm.height());
    }
    return size;
}

} // namespace

TLabel::TLabel(QWidget* parent, const QString& text, int pixels, bool bold, QColor colour, bool transparent)
    : QWidget(parent), text_(text), colour_(colour), transparent_(transparent)
{
    setDesignFont(this, pixels, bold);
    resize(measured(font(), text));
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        resize(measured(font(), text_));
    QWidget::changeEvent(event);
}

bool TLabel::isOverbar() const
{
    return !text_.isEmpty() && std::all_of(text_.begin(), text_.end(), [](QChar c) { return c == QLatin1Char('_'); });
}

QRect TLabel::overbarLine() const
{
    const QFontMetrics fm = fontMetrics();
    const QRect underscore = fm.boundingRect(QLatin1Char('_'));
    return QRect(0, fm.ascent() + underscore.top(), width(), underscore.height());
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), clBtnFace());
    if (isOverbar()) {
        p.fillRect(overbarLine(), colour_);
        return;
    }
    p.setFont(font());
    p.setPen(colour_);
    p.drawText(QPoint(0, fontMetrics().ascent()), text_);
}

} // namespace plat
