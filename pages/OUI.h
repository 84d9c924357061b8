#pragma once
// The gate OUI (YES): the lamp follows the one switch.

#include "pages/GatePage.h"

#include <cstdint>

namespace OUI {
extern std::uint8_t EtatS1; // 1 = at rest, 0 = actuated; 0 until the first reset
const pages::GateTable& table();
} // namespace OUI

using TFonc_OUI = pages::TPage<OUI::table>;
