#pragma once
// One line of text, sized to its text; opaque on its parent's face colour, or
// transparent (the characters only).
//
// A text of underscores alone is an overbar. The windows were laid out for a
// face whose underscores join into one solid line; the shipped face's overlap
// and leave a lighter pixel where two meet, and their one row is only partly
// covered. An overbar is therefore drawn as one solid line in the label's
// colour across the label's whole width, on the row where the face draws its
// underscores, so that whoever places it can make it exactly as wide as what
// it marks.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace plat {

class TLabel : public QWidget {
    Q_OBJECT
public:
    // In the reference face, `pixels` high at 96 dpi (see makeFont).
    TLabel(QWidget* parent, const QString& text, int pixels, bool bold, QColor colour, bool transparent = false);
    QString text() const { return text_; }
    QColor colour() const { return colour_; }
    bool isTransparent() const { return transparent_; }
    bool isOverbar() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override; // sized to its text in its font

private:
    QRect overbarLine() const; // in the label's coordinates

    QString text_;
    QColor colour_;
    bool transparent_;
};

} // namespace plat
