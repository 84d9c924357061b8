#include "platform/TEdit.h"

#include "platform/ControlBasics.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>

namespace plat {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setDesignFont(this, 19, true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, clWindow());
    setPalette(pal);
}

void TEdit::setTextColour(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, colour);
    setPalette(pal);
}

QColor TEdit::textColour() const { return palette().color(QPalette::Text); }

void TEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The text stands 4 px inside the field at 96 dpi: the 2-px frame
        // and Qt's own 2-px margin, which does not grow with the scale; the
        // rest of the scaled distance is a margin of the field's own.
        const int margin = std::max(0, scaled(4) - style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 2);
        if (textMargins().left() != margin)
            setTextMargins(margin, 0, 0, 0);
    }
    QLineEdit::changeEvent(event);
}

} // namespace plat
