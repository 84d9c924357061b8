/*
 * Draws push-button bevels, entry-field frames and the default button's frame with lines of the
 * controls' scale, and hands everything else to the "Windows" style beneath. A push button's bevel
 * enters at drawControl, which passes an adjusted copy of the option to the base style; the
 * primitives the base then draws come back through the proxy to drawPrimitive. pixelMetric and the
 * drawing both take their thickness from lineWidth(), so the room left for a frame matches the
 * frame painted in it.
 */
#include "platform/Style.h"

#include "platform/Scale.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace plat {

namespace {

// The "Windows" style's two-line 3-D frame (outer top-left, outer
// bottom-right, inner top-left, inner bottom-right, then the face), each
// line `e` px thick, covering one another at the corners as its own do.
void drawShades(QPainter* p, const QRect& r, QColor c1, QColor c2, QColor c3, QColor c4, const QBrush* fill, int e)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Too small for two opposite lines, or empty: nothing is drawn.
    if (w < 2 * e || h < 2 * e)
        return;
    // c1 stops e px short at its far ends, so c2 owns the bottom-left and top-right corners; the
    // inner pair meets the same way.
    p->fillRect(x, y, e, h - e, c1);
    p->fillRect(x, y, w - e, e, c1);
    p->fillRect(x, y + h - e, w, e, c2);
    p->fillRect(x + w - e, y, e, h, c2);
    // The inner lines and the face need more than four lines' thickness each way. With w = 20 and
    // e = 2 the lines take 0-3 and 16-19, and the fill the 12 px between.
    if (w > 4 * e && h > 4 * e) {
        p->fillRect(x + e, y + e, e, h - 3 * e, c3);
        p->fillRect(x + e, y + e, w - 3 * e, e, c3);
        p->fillRect(x + e, y + h - 2 * e, w - 2 * e, e, c4);
        p->fillRect(x + w - 2 * e, y + e, e, h - 2 * e, c4);
        if (fill)
            p->fillRect(QRect(x + 2 * e, y + 2 * e, w - 4 * e, h - 4 * e), *fill);
    }
}

void drawButtonShades(QPainter* p, const QRect& r, const QPalette& pal, bool sunken, const QBrush* fill, int e)
{
    if (sunken)
        drawShades(p, r, pal.shadow().color(), pal.light().color(), pal.dark().color(), pal.button().color(), fill, e);
    else
        drawShades(p, r, pal.light().color(), pal.shadow().color(), pal.button().color(), pal.dark().color(), fill, e);
}

} // namespace

// The proxy style takes ownership of the style created here.
TClassicStyle::TClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int TClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    // Whole multiples of the base value: where lines are 2 px, a 2 px frame width becomes 4.
    case PM_DefaultFrameWidth:
    case PM_ButtonDefaultIndicator:
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return value * lineWidth();
    default:
        return value;
    }
}

void TClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // At 144 dpi the ratio 19/13 rounds to 1 and the base style still draws the panels; at 192 dpi
    // 25/13 rounds to 2 and the branches below do.
    const int e = lineWidth();
    if (e > 1 && element == PE_PanelButtonCommand) {
        // As the "Windows" style draws it, with thicker lines.
        const State flags = option->state;
        const QBrush fill = !(flags & State_Sunken) && (flags & State_On)
                                ? QBrush(option->palette.light().color(), Qt::Dense4Pattern)
                                : option->palette.brush(QPalette::Button);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A pressed default button gets a flat dark outline in place of the sunken bevel.
        if (button && (button->features & QStyleOptionButton::DefaultButton) && (flags & State_Sunken)) {
            const QRect r = option->rect;
            painter->fillRect(r, fill);
            const QColor dark = option->palette.dark().color();
            painter->fillRect(r.left(), r.top(), r.width(), e, dark);
            // QRect::bottom() is the last row inside, hence the + 1: for rows 0-19 and e = 2 the
            // strip starts at row 18.
            painter->fillRect(r.left(), r.bottom() - e + 1, r.width(), e, dark);
            painter->fillRect(r.left(), r.top(), e, r.height(), dark);
            painter->fillRect(r.right() - e + 1, r.top(), e, r.height(), dark);
        } else if (flags & (State_Raised | State_On | State_Sunken)) {
            // A button that is on is drawn sunken even when it isn't pressed.
            drawButtonShades(painter, option->rect, option->palette, flags & (State_Sunken | State_On), &fill, e);
        } else {
            painter->fillRect(option->rect, fill);
        }
        return;
    }
    if (e > 1 && element == PE_FrameLineEdit) {
        // The sunken panel of an entry field, the window colour inside.
        const QPalette& pal = option->palette;
        // The null fill leaves the pixels inside the frame untouched.
        drawShades(painter, option->rect, pal.dark().color(), pal.light().color(), pal.shadow().color(),
                   pal.window().color(), nullptr, e);
        return;
    }
    if (element != PE_FrameDefaultButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As wide as the room the bevel leaves for it, on the rectangle's edges.
    const QRect r = option->rect;
    // Asked through proxy(), so this is the scaled metric, the same one the base style insets the
    // bevel by.
    const int w = proxy()->pixelMetric(PM_ButtonDefaultIndicator, option, widget);
    const QColor frame = option->palette.shadow().color();
    painter->fillRect(r.left(), r.top(), r.width(), w, frame);
    painter->fillRect(r.left(), r.bottom() - w + 1, r.width(), w, frame);
    painter->fillRect(r.left(), r.top(), w, r.height(), frame);
    painter->fillRect(r.right() - w + 1, r.top(), w, r.height(), frame);
}

void TClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonBevel || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Qt leaves room for the default frame around the bevel of any button
    // that may become the default; only the default button has the frame.
    QStyleOptionButton bevel = *button;
    // The base style insets the bevel by the AutoDefaultButton flag, so that flag is made to
    // follow DefaultButton, on a copy because the option is const.
    if (bevel.features & QStyleOptionButton::DefaultButton)
        bevel.features |= QStyleOptionButton::AutoDefaultButton;
    else
        bevel.features &= ~QStyleOptionButton::AutoDefaultButton;
    QProxyStyle::drawControl(element, &bevel, painter, widget);
}

} // namespace plat
