#include "catalogue/SlotRules.h"

namespace klaverin::rules {

void ApplyBackUnitRule(TAssembly& assembly, TSlotKind slot, std::int32_t row) noexcept {
    const TSlotKind other = slot == TSlotKind::BackUnitR ? TSlotKind::BackUnitL : TSlotKind::BackUnitR;
    const std::int32_t otherRow = assembly.Slot(other).SelectedRow;
    const std::int32_t unequipRow = InfoOf(other).UnequipRow;
    if (IsTwoSlotBackRow(row)) {
        // Whatever the other slot held is displaced; the copy fills both slots.
        assembly.Slot(other).SelectedRow = row;
    } else if (row == unequipRow) {
        if (IsTwoSlotBackRow(otherRow) || otherRow == unequipRow) Unequip(assembly, other);
    } else if (IsTwoSlotBackRow(otherRow)) {
        Unequip(assembly, other);
    }
}

} // namespace klaverin::rules
