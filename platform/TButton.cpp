#include "platform/TButton.h"

namespace plat {

TButton::TButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    // Outside a dialog Qt's buttons ignore Enter; these take it while focused.
    setAutoDefault(true);
}

} // namespace plat
