#include "catalogue/SlotRules.h"

namespace klaverin::rules {

void ApplyArmsRule(TAssembly& assembly, std::int32_t row) noexcept {
    TSlotState& right = assembly.Slot(TSlotKind::ArmUnitR);
    TSlotState& left = assembly.Slot(TSlotKind::ArmUnitL);
    if (row >= FirstWeaponArmsRow) {
        Unequip(assembly, TSlotKind::ArmUnitR);
        Unequip(assembly, TSlotKind::ArmUnitL);
        right.ListShown = false;
        left.ListShown = false;
    } else {
        // Only the lists come back; the arm units fitted before the take-over do not.
        right.ListShown = true;
        left.ListShown = true;
    }
}

} // namespace klaverin::rules
