#pragma once
// A display's ratio, and the one way that a place or a length written for a
// 96-dpi screen becomes device pixels at it: the controls' places and sizes
// (plat::Scale), the pictures' sizes and the places inside the built-in
// drawings (Grid) all go through Ratio::operator(), so that they can never
// round apart. A picture's terminal lines meet the controls' wires, and a
// drawing's lines keep their widths, only because every one of them is
// rounded alike.
//
// The ratio is a fraction, num / den: the controls' scale is the quotient of
// two text heights (15/13 at 120 dpi), and a window that the platform draws
// at a whole device pixel ratio n takes n·num / den. A ratio given as a
// number (a test's 1.5, a benchmark's hundredths) is the simplest fraction
// within 1e-9 of it, so that the noise of a quotient worked out in floating
// point is gone.
//
// A place v becomes round(v × num / den), in whole numbers, to the nearest
// pixel and halves away from zero:
// - in whole numbers, since a floating-point product can land on either side
//   of a half, and then two places that are one for the drawing come out a
//   pixel apart;
// - to the nearest, so that every place is within half a pixel of where the
//   ratio puts it, and a length n × ratio is the same wherever it starts;
// - halves away from zero, as the classic desktop's MulDiv scales a form.
//   A half happens only where den is even: the text height at 96 dpi is 13,
//   odd, so that the controls' own ratios never meet one, but a ratio given
//   as a number, such as 1.5, does.

namespace pic {

struct Ratio {
    int num = 1;
    int den = 1; // > 0

    constexpr Ratio() = default;
    constexpr Ratio(int numerator, int denominator) : num(numerator), den(denominator) {}
    // The simplest fraction within 1e-9 of `value` (> 0), relative to it.
    // Not explicit: a ratio is given as a number as readily as a fraction.
    Ratio(double value);

    double value() const { return double(num) / double(den); }
    bool isOne() const { return num == den; }
    bool isWhole() const { return num % den == 0; }
    // A 96-dpi place at the ratio: round(v × num / den), halves away from zero.
    int operator()(int v) const { return int(scaled(v)); }
    // The same for any 64-bit v, where the result may not fit an int.
    long long scaled(long long v) const;

    friend bool operator==(Ratio a, Ratio b)
    {
        return static_cast<long long>(a.num) * b.den == static_cast<long long>(b.num) * a.den;
    }
};

// A 96-dpi length at the ratio, as a place, and never less than one pixel
// for a length of one or more.
int scaledLength(int length96, Ratio ratio);

} // namespace pic
