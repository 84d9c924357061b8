#pragma once
// A framed box with a caption; its caption style passes to its buttons.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace plat {

class TGroupBox : public QWidget {
    Q_OBJECT
public:
    // The caption in the reference face, `pixels` high at 96 dpi.
    TGroupBox(QWidget* parent, const QString& caption, int pixels, bool bold, QColor colour);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
};

} // namespace plat
