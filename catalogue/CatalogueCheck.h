#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/PartRow.h"
#include "model/SlotKind.h"

namespace klaverin {

inline constexpr std::string_view OpenBackCore = "ＯＢ";
inline constexpr std::string_view EnergyOutputCore = "ＥＯ";

// The shape every catalogue must have, checked at compile time beside each table:
// one row per list item, no negative number, no number outside the slot's field set
// (`extra` names fields a slot rule reads besides), a positive weight on every row
// that equips a part, an unequip row that is all zero, and core types that
// alternate "ＯＢ", "ＥＯ" with the row.
template <std::size_t N>
constexpr bool IsCatalogueOf(const std::array<TPartRow, N>& rows, TSlotKind slot, TFieldSet extra = {}) {
    const TSlotInfo& info = InfoOf(slot);
    if (static_cast<std::int32_t>(N) != info.Rows) return false;
    TFieldSet allowed = FieldSetOf(slot);
    for (std::size_t f = 0; f < FieldCount; ++f) {
        if (extra.Contains(static_cast<TField>(f))) allowed = allowed.With(static_cast<TField>(f));
    }
    for (std::size_t i = 0; i < N; ++i) {
        const TPartRow& row = rows[i];
        for (std::size_t f = 0; f < FieldCount; ++f) {
            const std::int32_t v = FieldOf(row.Values, static_cast<TField>(f));
            if (v < 0) return false;
            if (v != 0 && !allowed.Contains(static_cast<TField>(f))) return false;
        }
        if (static_cast<std::int32_t>(i) == info.UnequipRow) {
            if (row.DisplayName != UnequipName || !row.Description.empty()) return false;
            if (!(row.Values == TContribution{})) return false;
        } else {
            if (row.DisplayName.empty() || row.DisplayName == UnequipName) return false;
            if (row.Description.empty() || row.Values.Weight <= 0) return false;
        }
        const std::string_view coreType =
            slot != TSlotKind::Core ? std::string_view{} : (i % 2 == 0 ? OpenBackCore : EnergyOutputCore);
        if (row.CoreType != coreType) return false;
    }
    return true;
}

} // namespace klaverin
