/*
 * Checks that a gate table agrees with itself and throws a TableError at the first mismatch. The
 * number of switches in the circuit is the yardstick: pictures, symbol inputs, switch states and
 * truth-table answers are all measured against it. After that come the lamp steps and the symbol
 * box, whose marks and spoken equations refer to labels by name. The order matters, because early
 * checks make the later dereferences and indexing valid.
 */
#include "pages/TableCheck.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <string>

namespace pages {

namespace {

// Never returns, so the code after a failed check can rely on what was checked. The kind may
// itself be the missing item, hence the substitute.
[[noreturn]] void fail(const GateTable& table, const std::string& what)
{
    throw TableError("gate table " + std::string(table.kind ? table.kind : "(no kind)") + ": " + what);
}

// Building a std::string from a null pointer is undefined, so optional names pass through here
// before entering a message.
std::string text(const char* s) { return s ? s : "(none)"; }

std::string number(std::size_t n) { return std::to_string(n); }

} // namespace

void checkTable(const GateTable& table)
{
    // Comes first because the circuit is dereferenced right below. Only the kind must also be
    // non-empty.
    if (!table.kind || !*table.kind || !table.name || !table.circuit || !table.symbolCaption || !table.symbolPicture
        || !table.resetLamp)
        fail(table, "its kind, name, circuit, symbol box caption and picture and reset lamp must all be given");

    const std::size_t switches = table.circuit->switches.size();
    // With other counts excluded, the later choices between one and two switches cover every case.
    if (switches != 1 && switches != 2)
        fail(table, "its circuit has " + number(switches) + " switches; a page has one or two");
    // Must precede the loop, which indexes the pictures by switch number.
    if (table.pictures.size() != switches)
        fail(table, number(table.pictures.size()) + " switch pictures for " + number(switches) + " switches");
    for (std::size_t i = 0; i < switches; ++i) {
        const SwitchPictures& p = table.pictures[i];
        if (!p.builtIn || !p.atRest || !p.actuated)
            fail(table, "SpeedButton" + number(i + 1) + " lacks one of its three pictures");
    }
    // A negative input count is shown as 0, since its conversion to an unsigned size would print a
    // huge number.
    if (table.symbol.inputs != int(switches))
        fail(table, "the symbol of Image2 has " + number(std::size_t(std::max(table.symbol.inputs, 0)))
                        + (table.symbol.inputs == 1 ? " input" : " inputs") + " for " + number(switches)
                        + (switches == 1 ? " switch" : " switches"));
    // The second state must be present exactly when there are two switches; a spare one is refused
    // too.
    if (!table.states.s1 || (switches == 2) != (table.states.s2 != nullptr))
        fail(table, number(switches) + (switches == 1 ? " switch" : " switches")
                        + " but the switch states are not EtatS1" + (switches == 2 ? " and EtatS2" : " alone"));

    // One row per combination of switch positions: 2 for one switch, 4 for two.
    const std::size_t rows = switches == 1 ? 2 : 4;
    if (table.expected.size() != rows)
        fail(table, number(table.expected.size()) + " answers for " + number(rows) + " truth-table rows");
    for (std::size_t i = 0; i < table.expected.size(); ++i)
        if (!table.expected[i])
            fail(table, "no answer for Edit" + number(i + 1));

    // A read marked Never may go without a file.
    for (const LampStep* step : {&table.onActuation, &table.onRelease})
        for (const LampRead& read : *step)
            if (read.when != When::Never && !read.file)
                fail(table, "a lamp read of Image1 names no file");

    // A mark is placed over a label made before it in the symbol box.
    for (std::size_t i = 0; i < table.symbolTexts.size(); ++i) {
        const Text& mark = table.symbolTexts[i];
        if (!mark.name || !mark.text)
            fail(table, "symbol box label " + number(i + 1) + " has no name or no text");
        if (!mark.over)
            continue;
        const Text* line = nullptr;
        // Only earlier labels are searched, so a mark cannot stand over itself. If names repeat,
        // the latest one before the mark is taken.
        for (std::size_t j = 0; j < i; ++j)
            if (table.symbolTexts[j].name && std::strcmp(table.symbolTexts[j].name, mark.over) == 0)
                line = &table.symbolTexts[j];
        if (!line)
            fail(table, "the mark " + text(mark.name) + " stands over " + text(mark.over)
                            + ", which is no label made before it in the symbol box");
        // Counted in UTF-16 units, not UTF-8 bytes, so a precomposed accented letter counts once.
        const qsizetype length = QString::fromUtf8(line->text).size();
        // Positions start at 0: over " L = S1 + S2", 12 characters long, first 5 with count 7 just
        // fits, and count 8 fails.
        if (mark.first < 0 || mark.count < 1 || mark.first + mark.count > length)
            fail(table, "the mark " + text(mark.name) + " stands over characters " + number(std::size_t(mark.first))
                            + " to " + number(std::size_t(mark.first + mark.count - 1)) + " of " + text(mark.over)
                            + ", which has " + number(std::size_t(length)));
    }
    for (const SpokenText& equation : table.equations) {
        bool found = false;
        // Unlike a mark, an equation may name any label in the box. One without a label matches
        // nothing and is refused.
        for (const Text& label : table.symbolTexts)
            found = found || (label.name && equation.label && std::strcmp(label.name, equation.label) == 0);
        if (!found)
            fail(table, "the equation read aloud as \"" + text(equation.spoken) + "\" belongs to "
                            + text(equation.label) + ", which is no label of the symbol box");
    }
}

} // namespace pages
