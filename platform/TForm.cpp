#include "platform/TForm.h"

#include "platform/ControlBasics.h"

namespace plat {

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBtnFace());
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(makeFont(11));
}

} // namespace plat
