/*
 * Paints a push button in two passes: the style draws the bevel from an option stripped of text
 * and icon, then glyph and caption go over it as one centred pair.
 */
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

    // Drawn at the window's whole device pixel ratio too, sharp (see wholeFactor).
    const int factor = wholeFactor(devicePixelRatioF());
    const pic::Ratio ratio{scale().num * factor, scale().den};
    QImage glyph = kind_ == bkOK ? okGlyph(isEnabled(), ratio) : cancelGlyph(isEnabled(), ratio);
    // The glyph was made factor times larger; with this ratio set, its size below and its drawing
    // are in the window's pixels.
    glyph.setDevicePixelRatio(factor);
    const QSize size = glyph.deviceIndependentSize().toSize();
    const QFontMetrics fm(font());
    const int c = fm.horizontalAdvance(text());
    const int gap = scaled(4);
    // In a button 100 wide, a glyph of 20, gap of 4 and caption of 30 start at (100 - 54) / 2 =
    // 23, the caption at 47.
    const int left = (width() - (size.width() + gap + c)) / 2;
    const QPoint shift = isDown() ? QPoint(lineWidth(), lineWidth()) : QPoint(0, 0);
    p.drawImage(QPoint(left, (height() - size.height()) / 2) + shift, glyph);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : clBtnShadow());
    p.drawText(QPoint(left + size.width() + gap, (height() - fm.height()) / 2 + fm.ascent()) + shift, text());
}

} // namespace plat
