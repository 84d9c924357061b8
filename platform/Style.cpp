#include "platform/Style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace plat {

TClassicStyle::TClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void TClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (element != PE_FrameDefaultButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As wide as the room the bevel leaves for it, on the rectangle's edges.
    const QRect r = option->rect;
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
    if (bevel.features & QStyleOptionButton::DefaultButton)
        bevel.features |= QStyleOptionButton::AutoDefaultButton;
    else
        bevel.features &= ~QStyleOptionButton::AutoDefaultButton;
    QProxyStyle::drawControl(element, &bevel, painter, widget);
}

} // namespace plat
