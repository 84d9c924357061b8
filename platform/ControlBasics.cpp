#include "platform/ControlBasics.h"

#include <QApplication>

namespace plat {

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }
QColor clBtnHighlight() { return QApplication::palette().color(QPalette::Light); }
QColor clBtnShadow() { return QApplication::palette().color(QPalette::Dark); }
QColor clWindow() { return QApplication::palette().color(QPalette::Base); }
QColor clWindowText() { return QApplication::palette().color(QPalette::WindowText); }

QFont makeFont(int pixels, bool bold) { return makeDesignFont(scaled(pixels), bold); }

QFont makeDesignFont(int pixels, bool bold)
{
    // The windows were laid out for "MS Sans Serif"; the shipped face stands
    // in for it (see installTypeface).
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Whole-pixel advances and no pair kerning: a text's width is the sum of
    // its characters' advances, which the layouts rely on.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    // Greyscale antialiasing whatever subpixel order the desktop asks for:
    // coloured fringes would change the look from one screen to the next.
    // Outlines only: Windows has a bitmap face of its own named "MS Sans
    // Serif", which would otherwise be taken before the shipped face.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::ForceOutline));
    return font;
}

namespace {

const char* const kDesignGeometry = "plat.designGeometry";
const char* const kDesignPlace = "plat.designPlace";
const char* const kDesignFont = "plat.designFont"; // QPoint(pixels, bold)

} // namespace

void place(QWidget* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    const QRect design(left, top, width, height);
    w->setProperty(kDesignGeometry, design);
    w->setGeometry(scale()(design));
}

void placeAt(QWidget* w, int left, int top)
{
    w->setProperty(kDesignPlace, QPoint(left, top));
    w->move(scaled(left), scaled(top));
}

void setDesignFont(QWidget* w, int pixels, bool bold)
{
    w->setProperty(kDesignFont, QPoint(pixels, bold ? 1 : 0));
    w->setFont(makeFont(pixels, bold));
}

void rescaleWidgets(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // Fonts first: a label sizes itself to its text in its font.
    for (QWidget* w : widgets) {
        const QVariant font = w->property(kDesignFont);
        if (font.isValid())
            w->setFont(makeFont(font.toPoint().x(), font.toPoint().y() != 0));
    }
    for (QWidget* w : widgets) {
        const QVariant geometry = w->property(kDesignGeometry);
        if (geometry.isValid())
            w->setGeometry(scale()(geometry.toRect()));
        const QVariant place = w->property(kDesignPlace);
        if (place.isValid())
            w->move(scale()(place.toPoint()));
        w->update();
    }
}

QRect designGeometry(const QWidget* w)
{
    const QVariant design = w->property(kDesignGeometry);
    return design.isValid() ? design.toRect() : w->geometry();
}

} // namespace plat
