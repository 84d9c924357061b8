/*
 * Places a caption and, to its right, the picture as one centred group, working leftwards from the
 * right edge.
 */
#include "picture/SwitchLayout.h"

namespace pic {

SwitchLayout layoutSwitch(const QRect& bounds, const QFontMetrics& fm, const QString& caption, QSize picture)
{
    const QRect inner = bounds.adjusted(2, 2, -2, -2);
    const int c = fm.horizontalAdvance(caption);
    const int p = picture.width();
    const int g = (caption.isEmpty() || picture.isEmpty()) ? 0 : 4;
    // Rounded up, so an odd pixel goes right: 101 less a group of 60 gives 21, leaving 20 on the
    // left.
    const int m = (inner.width() - (c + g + p) + 1) / 2;
    const int glyphLeft = inner.left() + inner.width() - m - p;
    return {
        QPoint(glyphLeft, inner.top() + (inner.height() - picture.height() + 1) / 2),
        QPoint(glyphLeft - g - c, inner.top() + (inner.height() - fm.height() + 1) / 2),
    };
}

} // namespace pic
