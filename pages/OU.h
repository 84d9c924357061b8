#pragma once
// The gate OU (OR): two normally-open switches side by side.

#include "pages/GatePage.h"

#include <cstdint>

namespace OU {
extern std::uint8_t EtatS1, EtatS2; // 1 = at rest, 0 = actuated; 0 until the first reset
const pages::GateTable& table();
} // namespace OU

using TFonc_OU = pages::TPage<OU::table>;
