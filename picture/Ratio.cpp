#include "picture/Ratio.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pic {

namespace {

// Far beyond any ratio a screen or a test gives, and small enough that a
// picture file's length (at most 2^25) times the numerator fits 64 bits.
constexpr long long kLargestDenominator = 1'000'000;
constexpr double kTolerance = 1e-9;

} // namespace

Ratio::Ratio(double value)
{
    Q_ASSERT(std::isfinite(value) && value > 0);
    // The convergents p/q of the value's continued fraction, the simplest
    // fractions that come ever closer to it, until one is close enough.
    long long p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = value;
    for (;;) {
        const double whole = std::floor(rest);
        const auto term = static_cast<long long>(whole);
        const long long p2 = term * p1 + p0, q2 = term * q1 + q0;
        if (q2 > kLargestDenominator || p2 > INT_MAX)
            break;
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
        if (std::abs(value - double(p1) / double(q1)) <= kTolerance * value || rest == whole)
            break;
        rest = 1 / (rest - whole);
    }
    num = int(p1);
    den = int(std::max(q1, 1LL));
}

long long Ratio::scaled(long long v) const
{
    const long long product = v * num;
    const long long half = den / 2;
    return product >= 0 ? (product + half) / den : -((-product + half) / den);
}

int scaledLength(int length96, Ratio ratio)
{
    if (length96 <= 0)
        return 0;
    return std::max(1, ratio(length96));
}

} // namespace pic
