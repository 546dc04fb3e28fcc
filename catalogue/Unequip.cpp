/*
 * Empties one slot in place, leaving ListShown and fields outside the slot's set as they were.
 */
#include "catalogue/SlotRules.h"

namespace klaverin::rules {

void Unequip(TAssembly& assembly, TSlotKind slot) noexcept {
    TSlotState& s = assembly.Slot(slot);
    s.SelectedRow = InfoOf(slot).UnequipRow;
    CopyFields(s.Contribution, TContribution{}, FieldSetOf(slot));
    s.Description = {};
}

} // namespace klaverin::rules
