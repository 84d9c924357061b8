#pragma once
// Pictures at a display's scale. Every place and size is written for a 96-dpi
// screen; on a denser one the controls grow by a ratio (1.0 at 96 dpi, and
// continuous: a window that does not fit takes the largest ratio that does),
// and so must the pictures they show.
//
// A built-in picture is drawn afresh at the ratio by the same code that drew
// its committed 96-dpi file, so that it is as sharp as the text beside it; a
// picture file can only be resampled. Both keep the transparency rule: the
// colour of the bottom-left pixel is left out. At ratio 1 both are exactly the
// 96-dpi picture.

#include "picture/Ratio.h"

#include <QImage>
#include <QString>

#include <functional>

namespace pic {

// A picture file's picture at the ratio: the picture itself at ratio 1, each
// pixel an n×n block at a whole ratio n, and otherwise every new pixel the
// mean of the picture's pixels under it, weighed by how much of it each
// covers, with the transparent colour counting as nothing. The latter is
// Format_ARGB32 with its edges partly transparent and its bottom-left pixel
// fully transparent (0), which the bottom-left rule then takes as the
// transparent colour. Throws EOutOfMemory when the copy cannot be allocated.
QImage scaledPicture(const QImage& picture96, Ratio ratio);

// A built-in picture drawn at a ratio, by whoever knows what it shows (a gate
// symbol by its kind's recipe).
using Drawing = std::function<QImage(Ratio ratio)>;

// A built-in picture (a Qt resource such as ":/pictures/lamp.bmp") at the
// ratio: the committed file at ratio 1, drawn anew at any other ratio, by
// `drawing` when one is given, else by the contacts' and the lamp's drawings
// (Contacts.h) that the file's name says. A resource with no drawing is
// resampled as scaledPicture does.
QImage builtInPicture(const QString& resource, Ratio ratio, const Drawing& drawing = {});

} // namespace pic
