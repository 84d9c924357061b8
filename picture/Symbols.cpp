#include "picture/Symbols.h"

#include "picture/Grid.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

// Every symbol is assembled from the same few drawing steps: the outline with
// its input and output lines, the qualifying sign and the negation indicator,
// so that a negated symbol is the plain one plus the indicator pixel for
// pixel, and "=1" differs from "≥1" only in the sign before the one.
//
// At 96 dpi the symbols are pixel work in the 16-colour palette. At another
// ratio the straight strokes keep whole-pixel widths (the grid's rule), the
// one is drawn as the outline its pixel work steps along, and the ampersand
// from its pixel work read as coverage: each pixel says how much of it the
// sign covers (black all, dark grey half, light grey a quarter), the
// coverage between the pixels' centres is interpolated and its half-way
// line is the outline, which stays as sharp at any ratio as a glyph of the
// face.

namespace pic {

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDarkGrey = qRgb(128, 128, 128);
const QRgb kLightGrey = qRgb(192, 192, 192);

constexpr int kSymbolWidth = 128;
constexpr int kSymbolHeight = 114; // the last row stays blank

// Fills a rectangle of device pixels, clipped to the picture.
void fill(QImage& image, QRect area, QRgb colour)
{
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, colour);
    }
}

// Fills the 96-dpi pixels x0..x1, y0..y1 (both ends included).
void fill(QImage& image, const Grid& grid, int x0, int y0, int x1, int y1)
{
    fill(image, grid.rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), kBlack);
}

// A small piece of pixel work: one character per pixel, '#' black, 'o' dark
// grey, '.' light grey, ' ' untouched.
template <std::size_t Rows>
struct PixelWork {
    int left, top;
    std::array<const char*, Rows> rows;
};

double coverage(char c)
{
    switch (c) {
    case '#': return 1.0;
    case 'o': return 0.5;
    case '.': return 0.25;
    default: return 0.0;
    }
}

template <std::size_t Rows>
void draw(QImage& image, const Grid& grid, const PixelWork<Rows>& work)
{
    if (grid.unscaled()) {
        for (int row = 0; row < int(Rows); ++row) {
            for (int col = 0; work.rows[row][col] != '\0'; ++col) {
                const char c = work.rows[row][col];
                if (c != ' ')
                    image.setPixel(work.left + col, work.top + row,
                                   c == '#' ? kBlack : c == 'o' ? kDarkGrey : kLightGrey);
            }
        }
        return;
    }
    int columns = 0;
    for (const char* row : work.rows)
        columns = std::max(columns, int(std::strlen(row)));
    auto at = [&](int col, int row) {
        if (row < 0 || row >= int(Rows) || col < 0 || col >= int(std::strlen(work.rows[row])))
            return 0.0;
        return coverage(work.rows[row][col]);
    };
    // The outline's edge is smoothed over about one device pixel.
    const double steepness = std::max(1.0, grid.ratio);
    const QRect area = QRect(grid.at(work.left), grid.at(work.top), grid.length(columns), grid.length(int(Rows)))
                           .adjusted(-1, -1, 1, 1) &
                       image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // This device pixel's centre among the work's pixel centres.
            const double u = (x + 0.5) / grid.ratio - work.left - 0.5;
            const double v = (y + 0.5) / grid.ratio - work.top - 0.5;
            const int c0 = int(std::floor(u)), r0 = int(std::floor(v));
            const double fu = u - c0, fv = v - r0;
            const double cover = (at(c0, r0) * (1 - fu) + at(c0 + 1, r0) * fu) * (1 - fv)
                                 + (at(c0, r0 + 1) * (1 - fu) + at(c0 + 1, r0 + 1) * fu) * fv;
            const double ink = std::clamp((cover - 0.5) * steepness + 0.5, 0.0, 1.0);
            if (ink <= 0)
                continue;
            // Black over what is there, in premultiplied pixels.
            auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y)) + x;
            auto over = [ink](int channel, int black) { return int(std::lround(channel * (1 - ink) + black * ink)); };
            *pixel = qRgba(over(qRed(*pixel), 0), over(qGreen(*pixel), 0), over(qBlue(*pixel), 0),
                           over(qAlpha(*pixel), 255));
        }
    }
}

// A 1-px line from a to b through the 96-dpi pixels' centres: at 96 dpi one
// pixel per step along the longer axis, the other coordinate rounded to the
// nearest pixel, so that translating both ends translates every pixel and
// parallel strokes stay exactly parallel; at other ratios a smoothed line
// as much wider as the ratio says: a slanted line has no whole-pixel width
// to keep.
void line(QImage& image, const Grid& grid, int x0, int y0, int x1, int y1)
{
    if (grid.unscaled()) {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + int(std::lround(double(i * (x1 - x0)) / steps));
            const int y = y0 + int(std::lround(double(i * (y1 - y0)) / steps));
            image.setPixel(x, y, kBlack);
        }
        return;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, grid.ratio, Qt::SolidLine, Qt::SquareCap));
    auto centre = [&](int x, int y) { return QPointF((x + 0.5) * grid.ratio, (y + 0.5) * grid.ratio); };
    painter.drawLine(centre(x0, y0), centre(x1, y1));
}

// The outline's edges in device pixels: the outline is 2 px wide, its
// corners closed at every ratio, its far sides anchored at their outer edge.
struct Frame {
    int left, top, right, bottom; // right and bottom are the outer edges, exclusive
    int line;
};

Frame frameOf(const Grid& grid)
{
    const int left = 28, top = 1, right = 97, bottom = 110;
    Frame f{};
    f.left = grid.at(left);
    f.top = grid.at(top);
    f.right = f.left + grid.length(right - left + 1);
    f.bottom = f.top + grid.length(bottom - top + 1);
    f.line = grid.length(2);
    return f;
}

// Outline, output and the input lines: everything but the qualifying symbol.
void drawFrame(QImage& image, const Grid& grid, int inputs)
{
    const Frame f = frameOf(grid);
    const int width = f.right - f.left, height = f.bottom - f.top;
    fill(image, {f.left, f.top, width, f.line}, kBlack);
    fill(image, {f.left, f.bottom - f.line, width, f.line}, kBlack);
    fill(image, {f.left, f.top, f.line, height}, kBlack);
    fill(image, {f.right - f.line, f.top, f.line, height}, kBlack);

    auto lead = [&](int x0, int x1, int row) { fill(image, {x0, grid.at(row), x1 - x0, f.line}, kBlack); };
    lead(f.right - f.line, image.width(), 52);
    if (inputs == 1) {
        lead(0, f.left + f.line, 52);
    } else {
        lead(0, f.left + f.line, 21);
        lead(0, f.left + f.line, 89);
    }
}

// The bold digit one, 7x17 px, its left edge at `left`: a 3-px stem on the
// right and a stepped flag at the top left, each step softened by a
// light-grey pixel: the steps of a slanted edge from the stem's top down to
// the flag's lower rows. At other ratios the one is drawn as that outline,
// its corners on the grid's pixels, so that it keeps the square corners that
// the pixel work's coverage would round.
void drawOne(QImage& image, const Grid& grid, int left)
{
    if (grid.unscaled()) {
        static constexpr PixelWork<17> one{0, 13, {
            "    ###", // 13
            "   .###", // 14
            "  .####", // 15
            "#######", // 16
            "#######", // 17
            "    ###", "    ###", "    ###", "    ###", "    ###", "    ###", // 18-23
            "    ###", "    ###", "    ###", "    ###", "    ###", "    ###", // 24-29
        }};
        PixelWork<17> at = one;
        at.left = left;
        draw(image, grid, at);
        return;
    }
    // A place between pixel edges falls between their places on the grid.
    auto snap = [&grid](double v) {
        const int below = int(std::floor(v));
        return grid.at(below) + (grid.at(below + 1) - grid.at(below)) * (v - below);
    };
    static const QPointF outline[] = {{4, 13}, {7, 13}, {7, 30}, {4, 30}, {4, 18},
                                      {0, 18}, {0, 16}, {1, 16}, {4, 13.5}};
    QPolygonF polygon;
    for (const QPointF& p : outline)
        polygon << QPointF(snap(left + p.x()), snap(p.y()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(polygon);
}

// A heavy sans-serif ampersand, 39x39 px at x 55-93, y 6-44, traced from an
// antialiased bold glyph and retouched: the arm is cut short at y 26 and
// x 90, the upper hole sits at y 13-19 and the lower one at y 29-36.
void drawAmpersand(QImage& image, const Grid& grid)
{
    static constexpr PixelWork<39> ampersand{55, 6, {
        "             .oo######o.               ", //  6
        "           .#############o             ", //  7
        "          o################.           ", //  8
        "         o##################.          ", //  9
        "        .####################          ", // 10
        "        o####################.         ", // 11
        "        #########oooo########o         ", // 12
        "       .#######o     .#######o         ", // 13
        "       o#######       ########         ", // 14
        "       o#######       o######o         ", // 15
        "       .#######       #######o         ", // 16
        "       .#######      o#######          ", // 17
        "        #######.    o#######o          ", // 18
        "        o######o  o########o           ", // 19
        "        .#######o#########o            ", // 20
        "         ################.             ", // 21
        "        .##############o               ", // 22
        "      .##############o                 ", // 23
        "     o#############o                   ", // 24
        "    ###############.                   ", // 25
        "   #################        ########   ", // 26
        "  ##################o      .#######o   ", // 27
        " o#########o.########.     o#######.   ", // 28
        " #########.  o########.   .#######o    ", // 29
        "o########.    o########   o#######.    ", // 30
        "o#######o      ######### .########     ", // 31
        "########.       #################.     ", // 32
        "########.       .################      ", // 33
        "########o        .##############.      ", // 34
        "#########.        .############o       ", // 35
        "o#########.        o###########        ", // 36
        "o###########oo..oo##############.      ", // 37
        " ##################################o###", // 38
        " o#####################################", // 39
        "  o####################################", // 40
        "   o###################################", // 41
        "    o##################o. o############", // 42
        "     .o##############o.     o##########", // 43
        "        .oo#######o.          .ooo##oo.", // 44
    }};
    draw(image, grid, ampersand);
}

// "≥": a greater-than sign with a parallel stroke under its lower arm.
void drawGreaterOrEqual(QImage& image, const Grid& grid)
{
    line(image, grid, 65, 12, 76, 19);
    line(image, grid, 75, 20, 64, 27);
    line(image, grid, 76, 22, 65, 29);
}

void drawEquals(QImage& image, const Grid& grid)
{
    fill(image, grid, 69, 21, 77, 22);
    fill(image, grid, 69, 25, 77, 26);
}

// The negation indicator at the output: a 2-px 45-degree line from the
// outline's right side at (98,39) down to the output line at (110,51).
// The second pixel of each step lies below the first, inside the triangle
// that the line closes with the outline and the output line.
void drawNegation(QImage& image, const Grid& grid)
{
    if (grid.unscaled()) {
        for (int i = 0; i <= 12; ++i)
            fill(image, {98 + i, 39 + i, 1, 2}, kBlack);
        return;
    }
    // The same band, 13 px along and 2 px down, from the outline's outer edge.
    const double r = grid.ratio;
    const QPointF start(frameOf(grid).right, grid.at(39));
    QPolygonF band;
    band << start << start + QPointF(13 * r, 13 * r) << start + QPointF(13 * r, 15 * r) << start + QPointF(0, 2 * r);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(band);
}

} // namespace

QImage drawSymbol(const Symbol& symbol, Ratio ratio)
{
    const Grid grid{ratio};
    QImage image = grid.canvas({kSymbolWidth, kSymbolHeight});
    drawFrame(image, grid, symbol.inputs);
    switch (symbol.sign) {
    case Sign::One: drawOne(image, grid, 74); break;
    case Sign::And: drawAmpersand(image, grid); break;
    case Sign::AtLeastOne:
        drawGreaterOrEqual(image, grid);
        drawOne(image, grid, 80);
        break;
    case Sign::ExactlyOne:
        drawEquals(image, grid);
        drawOne(image, grid, 80);
        break;
    }
    if (symbol.negated)
        drawNegation(image, grid);
    return grid.finished(std::move(image));
}

} // namespace pic
