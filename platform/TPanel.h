#pragma once
// A panel: filled in its colour under a 1-px raised edge. Black panels draw the
// circuit's wires (1 px thick: the edge alone shows) and its blocks.

#include <QColor>
#include <QWidget>

namespace plat {

class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, QColor colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

} // namespace plat
