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
    TGroupBox(QWidget* parent, const QString& caption, const QFont& font, QColor colour);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
};

} // namespace plat
