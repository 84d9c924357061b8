#pragma once
// A window of the program: its background is the button face and its default
// font the reference face at 11 px.

#include <QWidget>

namespace plat {

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Builds the window again at the present scale: every control's place,
    // size and font (rescaleWidgets), then what each window lays out
    // itself (rescaled()), its own windows within it included.
    void rescale();

protected:
    // What the window places by measure rather than by its places, at the
    // present scale; called once its controls have their new places.
    virtual void rescaled() {}
};

} // namespace plat
