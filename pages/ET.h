#pragma once
// The gate ET (AND): two normally-open switches in series.

#include "pages/GatePage.h"

#include <cstdint>

namespace ET {
extern std::uint8_t EtatS1, EtatS2; // 1 = at rest, 0 = actuated; 0 until the first reset
const pages::GateTable& table();
} // namespace ET

using TFonc_ET = pages::TPage<ET::table>;
