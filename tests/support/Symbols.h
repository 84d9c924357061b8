#pragma once
// The drawing that a gate symbol's built-in picture is drawn with at another
// ratio, found by the picture's file name ("symbol_ET.bmp") in the table of
// the kind whose page shows it: the recipe the page hands its picture box.

#include "pages/Gates.h"
#include "picture/Scaled.h"
#include "picture/Symbols.h"

#include <QString>

namespace fixture {

// None for a picture that no kind shows as its symbol.
inline pic::Drawing symbolDrawing(const QString& fileName)
{
    for (const pages::Kind& kind : pages::kKinds) {
        const pages::GateTable& table = kind.table();
        if (QString::fromLatin1(table.symbolPicture).section(QLatin1Char('/'), -1) == fileName)
            return [symbol = table.symbol](pic::Ratio ratio) { return pic::drawSymbol(symbol, ratio); };
    }
    return {};
}

} // namespace fixture
