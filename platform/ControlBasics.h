#pragma once
// What the controls share: the desktop's colours, the reference face and
// the placing of a control in its parent.

#include <QColor>
#include <QFont>
#include <QWidget>

namespace plat {

// The desktop's colours, taken from the application's palette.
QColor clBtnFace();
QColor clBtnHighlight();
QColor clBtnShadow();
QColor clWindow();
QColor clWindowText();

// A font of the reference face: `pixels` is the character height.
QFont makeFont(int pixels, bool bold = false);

// Puts a widget at left,top width×height inside its parent and names it.
void place(QWidget* w, const char* name, int left, int top, int width, int height);

} // namespace plat
