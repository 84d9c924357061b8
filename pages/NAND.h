#pragma once
// The gate NON-ET (NAND): two normally-closed switches side by side.

#include "pages/GatePage.h"

#include <cstdint>

namespace NAND {
extern std::uint8_t EtatS1, EtatS2; // 1 = at rest, 0 = actuated; 0 until the first reset
const pages::GateTable& table();
} // namespace NAND

using TFonc_NAND = pages::TPage<NAND::table>;
