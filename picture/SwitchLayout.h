#pragma once
// Where a switch (a speed button) draws its picture and its caption: the rule
// that the program's switches follow and that the contact pictures' generator
// (pictures/tools/draw_contacts) uses to put the contacts' terminals where the
// circuit's wires meet them.

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace pic {

// The caption and the picture, with a 4-px gap between them when both are
// there, form one group centred in the inner area; the margin may be negative.
struct SwitchLayout {
    QPoint glyph;
    QPoint caption;
};

// For a switch of `bounds` (raised look) showing `caption` in the font of
// `fm` and a picture of size `picture`.
SwitchLayout layoutSwitch(const QRect& bounds, const QFontMetrics& fm, const QString& caption, QSize picture);

} // namespace pic
