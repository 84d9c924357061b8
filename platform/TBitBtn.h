#pragma once
// A push button of a stock kind with its glyph left of the caption, 4 px
// apart, the pair centred. An OK button can be the default button.

#include <QPushButton>
#include <QString>

namespace plat {

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    enum Kind { bkOK, bkCancel };
    TBitBtn(QWidget* parent, Kind kind, const QString& caption);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
};

} // namespace plat
