/*
 * Gives a window its face colour and font, and lays it out again when the scale changes.
 */
#include "platform/TForm.h"

#include "platform/ControlBasics.h"

namespace plat {

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBtnFace());
    setPalette(pal);
    setAutoFillBackground(true);
    setDesignFont(this, 11);
}

void TForm::rescale()
{
    rescaleWidgets(this);
    // The search is recursive: forms at any depth are told before this one.
    for (TForm* form : findChildren<TForm*>())
        form->rescaled();
    rescaled();
}

} // namespace plat
