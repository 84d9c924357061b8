#pragma once
// A push button whose caption takes Enter and Space while it has the focus.

#include <QPushButton>
#include <QString>

namespace plat {

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& caption);
};

} // namespace plat
