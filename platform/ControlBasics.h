#pragma once
// What the controls share: the desktop's colours, the reference face and
// the placing of a control in its parent.

#include "platform/Scale.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

namespace plat {

// The desktop's colours, taken from the application's palette.
QColor clBtnFace();
QColor clBtnHighlight();
QColor clBtnShadow();
QColor clWindow();
QColor clWindowText();

// A font of the reference face: `pixels` is the character height at 96 dpi;
// the font's own pixel size is that at the controls' scale.
QFont makeFont(int pixels, bool bold = false);
// The same font at 96 dpi, for what is laid out at 96 dpi and then scaled.
QFont makeDesignFont(int pixels, bool bold = false);
// Gives a widget makeFont(pixels, bold), kept so that rescaleControls can
// give it the font again at another scale.
void setDesignFont(QWidget* w, int pixels, bool bold = false);

// Puts a widget at left,top width×height (at 96 dpi) inside its parent, at
// the controls' scale, and names it.
void place(QWidget* w, const char* name, int left, int top, int width, int height);
// Moves a widget that sizes itself to left,top (at 96 dpi), at the scale.
void placeAt(QWidget* w, int left, int top);
// The place given to place(), at 96 dpi; the widget's own geometry for one
// that place() has not placed.
QRect designGeometry(const QWidget* w);

// Gives `root` and every widget in it the places, sizes and fonts that
// place(), placeAt() and setDesignFont() gave them, at the present scale:
// a window moved to a screen of another density is built again at its scale.
void rescaleWidgets(QWidget* root);

} // namespace plat
