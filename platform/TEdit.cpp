#include "platform/TEdit.h"

#include "platform/ControlBasics.h"

namespace plat {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setFont(makeFont(19, true));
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

} // namespace plat
