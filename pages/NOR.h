#pragma once
// The gate NON-OU (NOR): two normally-closed switches in series.

#include "pages/GatePage.h"

#include <cstdint>

namespace NOR {
extern std::uint8_t EtatS1, EtatS2; // 1 = at rest, 0 = actuated; 0 until the first reset
const pages::GateTable& table();
} // namespace NOR

using TFonc_NOR = pages::TPage<NOR::table>;
