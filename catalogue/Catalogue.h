#pragma once

#include <span>

#include "model/PartRow.h"
#include "model/SlotKind.h"

namespace klaverin {

// The rows of a slot's list, row 0 first. Both back-unit slots share one table.
[[nodiscard]] std::span<const TPartRow> CatalogueOf(TSlotKind slot) noexcept;

} // namespace klaverin
