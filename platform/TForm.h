#pragma once
// A window of the program: its background is the button face and its default
// font the reference face at 11 px.

#include <QWidget>

namespace plat {

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

} // namespace plat
