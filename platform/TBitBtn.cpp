#include "platform/TBitBtn.h"

#include "platform/ControlBasics.h"
#include "platform/Glyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>

namespace plat {

TBitBtn::TBitBtn(QWidget* parent, Kind kind, const QString& caption) : QPushButton(parent), kind_(kind)
{
    setText(caption);
    setAutoDefault(true);
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);

    const QImage glyph = kind_ == bkOK ? okGlyph(isEnabled()) : cancelGlyph(isEnabled());
    const QFontMetrics fm(font());
    const int c = fm.horizontalAdvance(text());
    const int left = (width() - (glyph.width() + 4 + c)) / 2;
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    p.drawImage(QPoint(left, (height() - glyph.height()) / 2) + shift, glyph);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : clBtnShadow());
    p.drawText(QPoint(left + glyph.width() + 4, (height() - fm.height()) / 2 + fm.ascent()) + shift, text());
}

} // namespace plat
