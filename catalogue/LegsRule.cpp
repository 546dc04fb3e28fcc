#include "catalogue/SlotRules.h"

#include "model/EvaluateSpecSheet.h"

namespace klaverin::rules {

void ApplyLegsRule(TAssembly& assembly, std::int32_t row) noexcept {
    TSlotState& booster = assembly.Slot(TSlotKind::Booster);
    if (row >= FirstIntegratedLegsRow) {
        Unequip(assembly, TSlotKind::Booster);
        booster.ListShown = false;
    } else if (!booster.ListShown) {
        // The booster fitted before the take-over does not come back.
        Unequip(assembly, TSlotKind::Booster);
        booster.ListShown = true;
    }
}

} // namespace klaverin::rules
