#include "platform/TPanel.h"

#include "platform/ControlBasics.h"

#include <QPainter>

namespace plat {

TPanel::TPanel(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    // The edge is as thick as a 1-px line at the controls' scale.
    const int e = lineWidth();
    p.fillRect(rect(), colour_);
    // Raised edge: light top and left, then dark right and bottom over it,
    // so that a strip one line thick shows in the shadow colour alone.
    p.fillRect(0, 0, w, e, clBtnHighlight());
    p.fillRect(0, 0, e, h, clBtnHighlight());
    p.fillRect(w - e, 0, e, h, clBtnShadow());
    p.fillRect(0, h - e, w, e, clBtnShadow());
}

} // namespace plat
