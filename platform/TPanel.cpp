#include "platform/TPanel.h"

#include "platform/ControlBasics.h"

#include <QPainter>

namespace plat {

TPanel::TPanel(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), colour_);
    // Raised edge: light top and left, then dark right and bottom over it,
    // so that a strip one pixel thick shows in the shadow colour alone.
    p.fillRect(0, 0, w, 1, clBtnHighlight());
    p.fillRect(0, 0, 1, h, clBtnHighlight());
    p.fillRect(w - 1, 0, 1, h, clBtnShadow());
    p.fillRect(0, h - 1, w, 1, clBtnShadow());
}

} // namespace plat
