#pragma once

#include <cstdint>

#include "model/Assembly.h"
#include "model/SpecSheet.h"

namespace klaverin {

// The player picked `row` in the slot's list: store it, apply the slot's cross-slot
// rule, copy the row's numbers and description, and evaluate. A row outside the
// catalogue (NoRow included), or a pick in a hidden list, changes nothing; the sheet
// is recomputed all the same.
TSpecSheet SelectPart(TAssembly& assembly, TSlotKind slot, std::int32_t row) noexcept;

} // namespace klaverin
