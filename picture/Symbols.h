#pragma once
// The gate symbols (IEC 60617 rectangular form) shown in each page's symbol
// box, at any ratio, from a recipe that each gate's table gives: the picture
// generator writes the committed 16-colour files from it at ratio 1, and the
// program draws them at its own.

#include "picture/Ratio.h"

#include <QImage>

namespace pic {

// The qualifying symbol in the upper right of the outline: "1", "&", "≥1"
// or "=1".
enum class Sign { One, And, AtLeastOne, ExactlyOne };

// What a symbol is drawn from.
struct Symbol {
    int inputs = 2;       // 1: one input line, level with the output; 2: S1 above, S2 below
    Sign sign = Sign::One;
    bool negated = false; // the negation indicator at the output
};

// The symbol, RGB32 on white at ratio 1 (see Grid).
QImage drawSymbol(const Symbol& symbol, Ratio ratio);

} // namespace pic
