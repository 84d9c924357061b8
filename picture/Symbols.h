#pragma once
// The gate symbols (IEC 60617 rectangular form) shown in each page's symbol
// box, at any ratio: the picture generator writes the committed 16-colour
// files from this at ratio 1, and the program draws them at its own.

#include <QImage>
#include <QString>

namespace pic {

// The symbol of a gate kind ("ET", "NAND", ...), RGB32 on white; a null
// picture for a kind with no recipe.
QImage drawSymbol(const QString& gate, double ratio);

} // namespace pic
