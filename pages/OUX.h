#pragma once
// The gate OUX (XOR): two double contacts, the loop closed when exactly one switch is actuated.

#include "pages/GatePage.h"

#include <cstdint>

namespace OUX {
extern std::uint8_t EtatS1, EtatS2; // 1 = at rest, 0 = actuated; 0 until the first reset
const pages::GateTable& table();
} // namespace OUX

using TFonc_OUX = pages::TPage<OUX::table>;
