#pragma once
// Every gate kind of pages/Kinds.h as the program names it: the unit's table
// and switch states (`OUI::table()`, `OUI::EtatS1` ...) and the page class
// (`TFonc_OUI` ... `TFonc_OUX`), the one page implementation built from the
// kind's table.

#include "pages/GatePage.h"
#include "pages/Kinds.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <iterator>

// Switch states: 1 = at rest, 0 = actuated; 0 until the kind's first reset.
#define VERLANOR_SWITCH_STATES_1 extern std::uint8_t EtatS1;
#define VERLANOR_SWITCH_STATES_2 extern std::uint8_t EtatS1, EtatS2;

#define VERLANOR_DECLARE_GATE(kind, inputs, ...)                                                                       \
    namespace kind {                                                                                                   \
    VERLANOR_SWITCH_STATES_##inputs                                                                                    \
    const pages::GateTable& table();                                                                                   \
    }                                                                                                                  \
    using TFonc_##kind = pages::TPage<kind::table>;
VERLANOR_GATE_KINDS(VERLANOR_DECLARE_GATE)
#undef VERLANOR_DECLARE_GATE

namespace pages {

// One kind as the list has it, for whatever goes through every kind.
struct Kind {
    const char* name; // "OUI" ... "OUX"
    int inputs;
    const GateTable& (*table)();
};

#define VERLANOR_KIND_ENTRY(kind, inputs, ...) {#kind, inputs, &kind::table},
inline constexpr Kind kKinds[] = {VERLANOR_GATE_KINDS(VERLANOR_KIND_ENTRY)};
#undef VERLANOR_KIND_ENTRY
inline constexpr std::size_t kKindCount = std::size(kKinds);

// A kind's name in the program's language: the selector button's caption,
// "NON-ET" for NAND in French.
QString nameOf(const GateTable& table);

// What the program is, as the application tells screen readers: "Programme
// d'apprentissage des sept fonctions logiques de base : OUI, NON, …, NON-OU
// et OUX", from the kinds' list and the names their tables give them.
QString programDescription();

} // namespace pages
