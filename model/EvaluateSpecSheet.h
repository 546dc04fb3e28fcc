#pragma once

#include <cstdint>

#include "model/Assembly.h"
#include "model/SpecSheet.h"

namespace klaverin {

// Legs from this row on carry their own propulsion instead of taking a booster.
inline constexpr std::int32_t FirstIntegratedLegsRow = 24;

// Thrust against weight, times 1000, rounded to nearest with ties to even.
// A weight of 0 or less gives 0 instead of a division by zero.
[[nodiscard]] std::int32_t ThrustRatio(std::int32_t thrust, std::int32_t weight) noexcept;

// The whole sheet of an assembly. Pure: reads the assembly, keeps nothing, and
// accepts any selected rows (a row outside a lookup table reads as 0).
[[nodiscard]] TSpecSheet EvaluateSpecSheet(const TAssembly& assembly) noexcept;

} // namespace klaverin
