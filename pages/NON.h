#pragma once
// The gate NON (NOT): the lamp is lit while the one switch is at rest.

#include "pages/GatePage.h"

#include <cstdint>

namespace NON {
extern std::uint8_t EtatS1; // 1 = at rest, 0 = actuated; 0 until the first reset
const pages::GateTable& table();
} // namespace NON

using TFonc_NON = pages::TPage<NON::table>;
