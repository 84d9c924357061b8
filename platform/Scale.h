#pragma once
// The display scale. Every place, size and font size of the windows is
// written for a screen of 96 dpi. On a screen of another density the
// controls are built at a ratio, the window font's text height there over
// its text height at 96 dpi, and every place and size v becomes round(v ×
// ratio) device pixels, as the classic desktop scales a window when it is
// built, by the one rule that the pictures follow too (pic::Ratio, which
// says why it rounds as it does). Qt's own scaling is turned off (see disableToolkitScaling): it draws
// the whole window at a fractional factor, which splits 1-px lines into two
// and drops some lines of the 3-D frames. Here every place and size is whole
// device pixels, a 1-px strip is round(ratio) px and a frame line is as thick
// as lineWidth() says, so that every frame keeps its light and its dark line.

#include "picture/Ratio.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QScreen;

namespace plat {

// A ratio as the quotient of two text heights, so that scaling is exact
// integer arithmetic: num / den, den being the text height at 96 dpi.
struct Scale {
    int num = 1;
    int den = 1;

    pic::Ratio ratio() const { return {num, den}; }
    bool isOne() const { return num == den; }
    // round(v × ratio), halves away from zero: pic::Ratio's rule.
    int operator()(int v) const { return ratio()(v); }
    QPoint operator()(QPoint p) const { return {(*this)(p.x()), (*this)(p.y())}; }
    QSize operator()(QSize s) const { return {(*this)(s.width()), (*this)(s.height())}; }
    QRect operator()(const QRect& r) const { return {(*this)(r.topLeft()), (*this)(r.size())}; }
    // The thickness of a line that is 1 px at 96 dpi: round(ratio), never 0.
    int lineWidth() const;
    friend bool operator==(const Scale& a, const Scale& b) { return a.ratio() == b.ratio(); }
};

// The text height, in pixels, of the windows' font (the shipped face at 8
// points) on a screen of `dpi` dots per inch. The font's size at that
// density is rounded to whole pixels, as the platform sizes text (11 px at
// 96 dpi, 16 px at 144); its ascender and descender are each rounded up, so
// that every line of text has whole pixels above and below its baseline:
// 13 at 96 dpi, 15 at 120, 19 at 144, 25 at 192.
int textHeightAt(double dpi);

// The scale of a screen of `dpi` dots per inch: textHeightAt(dpi) over
// textHeightAt(96).
Scale scaleForDensity(double dpi);

// The screen's density as its platform reports it: X11's Xft.dpi, Windows'
// per-monitor DPI. Qt's own scaling being off, that is the logical DPI Qt
// reads from the platform unchanged.
double densityOf(const QScreen* screen);

// The scale the controls are built at: set by the main window from the
// screen it opens on, before it builds anything, and again when it moves to
// a screen of another density (see TForm::rescale); 1 until then.
Scale scale();
void setScale(Scale s);
inline int scaled(int v) { return scale()(v); }
inline int lineWidth() { return scale().lineWidth(); }

// Where a window goes and at which scale it is built. `client` is the
// largest client area the window takes at 96 dpi, `frame` the frame the
// platform adds around it, `place` the outer top-left corner it asks for.
// The window is built at `preferred` when it fits `available` there; else at
// the largest smaller scale (the text height of a smaller font) at which it
// fits, and at the smallest one tried when none does. It stands at `place`
// where that fits, else as little up and left of it as makes it fit.
struct WindowFit {
    Scale scale;
    QPoint place;
};
WindowFit fitWindow(const QRect& available, QSize client, const QMargins& frame, QPoint place, Scale preferred);

// The whole factor at which the platform itself draws a window, from its
// device pixel ratio: Qt's own scaling off, a Wayland output's buffer scale
// (2 on a doubled screen) is still left in place, and the painter magnifies
// a picture drawn at 1 to it. Pictures are drawn at the ratio times this
// factor, so that they are as sharp as the text. 1 for a ratio that is not
// whole (no platform draws at one with Qt's scaling off).
int wholeFactor(double devicePixelRatio);

// Turns Qt's own scaling off; called before the application object exists.
void disableToolkitScaling();

} // namespace plat
