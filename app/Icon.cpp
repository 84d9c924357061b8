#include "app/Icon.h"

#include "app/Pixels.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace app {

namespace {

constexpr int kIconSize = 32;
using gen::fill;
using gen::kDarkGrey;
using gen::kLightGrey;
using gen::kRed;

QImage drawIcon32()
{
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Shadow first: the output lead is drawn over it.
    fill(icon, 23, 4, 23, 28, kDarkGrey);
    fill(icon, 9, 28, 23, 28, kDarkGrey);
    // Body outline; its inside stays transparent.
    fill(icon, 8, 3, 22, 3, kRed);
    fill(icon, 8, 27, 22, 27, kRed);
    fill(icon, 8, 3, 8, 27, kRed);
    fill(icon, 22, 3, 22, 27, kRed);
    // "=1"
    fill(icon, 13, 8, 16, 8, kRed);
    fill(icon, 13, 10, 16, 10, kRed);
    fill(icon, 19, 6, 19, 11, kRed);
    icon.setPixel(18, 7, kRed);
    // Inputs and output, each with a silver line underneath.
    for (int y : {7, 23}) {
        fill(icon, 2, y, 8, y, kRed);
        fill(icon, 3, y + 1, 7, y + 1, kLightGrey);
    }
    fill(icon, 22, 15, 28, 15, kRed);
    fill(icon, 24, 16, 29, 16, kLightGrey);
    return icon;
}

// The icon theme wants 16 to 256 px, and a window at a display's scale more
// than 32. Each size repeats the 32-px icon's rows and columns, every one of
// them some whole number of times (0, 1, 2, ...), so every edge stays on a
// pixel boundary and only the icon's own colours appear. Multiples of 32 scale every line evenly. The others list,
// per row and column of the 32-px icon, how often it is repeated: the
// smaller sizes drop margins and repeated blank or duplicate lines, keeping
// one of each distinct line where they can, and the two inputs as far from
// the output as each other; 40 and 48 px double the strokes so that every
// line is 2 px thick.
struct IconSize {
    int size;
    const char* columns; // 32 repeat counts, left to right
    const char* rows;    // 32 repeat counts, top to bottom
    bool theme = true;   // one of the icon theme's sizes, else Windows' alone
};

const IconSize kIconSizes[] = {
    // 16 px cannot keep every distinct row: the one's upright loses its top
    // row, its flag now on the first.
    {16, "10110000110001100111101110000110", "00010101111100011010101110011000"},
    // 20 px (Windows' small icon at 125 %) is 22 px with one blank column
    // fewer inside the body and at the right, and one blank row fewer on
    // either side of the output.
    {20, "01110101110001011111101111010100", "00110111111100011001011111011100", false},
    {22, "01110101110101011111101111010110", "00110111111100111001111111011100"},
    {24, "01110101110101111111111111010110", "00110111111110111011111111011100"},
    // 40 px (Windows' large icon at 125 %) is 20 px with every line doubled.
    {40, "02220202220002022222202222020200", "00220222222200022002022222022200", false},
    {48, "11212121211112222222112221212111", "11121122222211122121212221122111"},
    {64, nullptr, nullptr},
    {128, nullptr, nullptr},
    {256, nullptr, nullptr},
};

// Repeat counts of one axis: the listed ones, or size / 32 for every line.
QVector<int> repeats(const char* counts, int size)
{
    if (counts && std::strlen(counts) != size_t(kIconSize))
        throw std::invalid_argument("an icon size needs one repeat count per line");
    QVector<int> result(kIconSize, size / kIconSize);
    int total = 0;
    for (int i = 0; i < kIconSize; ++i) {
        if (counts)
            result[i] = counts[i] - '0';
        total += result[i];
    }
    if (total != size)
        throw std::invalid_argument("icon repeat counts do not add up to the size");
    return result;
}

QImage iconAtSize(const QImage& icon, const IconSize& size)
{
    QVector<int> sourceColumn, sourceRow;
    const QVector<int> columns = repeats(size.columns, size.size), rows = repeats(size.rows, size.size);
    for (int i = 0; i < kIconSize; ++i) {
        sourceColumn.insert(sourceColumn.size(), columns[i], i);
        sourceRow.insert(sourceRow.size(), rows[i], i);
    }
    QImage image(size.size, size.size, QImage::Format_ARGB32);
    for (int y = 0; y < size.size; ++y)
        for (int x = 0; x < size.size; ++x)
            image.setPixel(x, y, icon.pixel(sourceColumn[x], sourceRow[y]));
    return image;
}

} // namespace

QImage drawIcon(int size)
{
    const QImage icon = drawIcon32();
    if (size == kIconSize)
        return icon;
    const auto found = std::find_if(std::begin(kIconSizes), std::end(kIconSizes),
                                    [size](const IconSize& s) { return s.size == size; });
    if (found == std::end(kIconSizes))
        throw std::invalid_argument("no icon drawn at that size");
    return iconAtSize(icon, *found);
}

const QList<int>& iconSizes()
{
    static const QList<int> sizes = [] {
        QList<int> all{kIconSize};
        for (const IconSize& s : kIconSizes)
            if (s.theme)
                all << s.size;
        std::sort(all.begin(), all.end());
        return all;
    }();
    return sizes;
}

const QList<int>& windowsIconSizes()
{
    static const QList<int> sizes{16, 20, 24, 32, 40, 48, 64, 256};
    return sizes;
}

} // namespace app
