#pragma once
// Qt's "Windows" style, with push buttons drawn on their whole rectangle as
// the classic desktop draws them.

#include <QProxyStyle>

namespace plat {

// Qt insets the bevel of every button that may become the default by the
// width of the default frame, whether or not it is the default, so that a
// push button's raised bevel stands 1 px inside its rectangle; and it draws
// the default frame 1 px short at the right and at the bottom. Here the bevel
// of a push button fills its rectangle, and the default button has its black
// frame on the whole rectangle with the bevel inside it. Everything else,
// the switches' raised faces included, is the "Windows" style's own.
//
// At a scale whose lines are thicker than 1 px (see plat::Scale), the
// bevels, the entry fields' sunken frames and the default frame are drawn
// with lines of that thickness, and the metrics that place them (frame
// width, default frame, the pressed caption's shift) grow with it, so that
// each 3-D frame keeps both its light and its dark lines, whole.
class TClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    TClassicStyle(); // over Qt's "Windows" style

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace plat
