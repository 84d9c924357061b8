#pragma once
// A single-line entry field with a text colour.

#include <QColor>
#include <QLineEdit>

namespace plat {

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);
    void setTextColour(QColor colour);
    QColor textColour() const;

protected:
    void changeEvent(QEvent* event) override; // the text's margin at the scale
};

} // namespace plat
