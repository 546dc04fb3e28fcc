#include "catalogue/ResetAssembly.h"

#include "catalogue/SelectPart.h"

namespace klaverin {

TSpecSheet ResetAssembly(TAssembly& assembly) noexcept {
    for (TSlotState& slot : assembly.Slots) slot.Contribution = {};
    // The boxes are unticked too, so that ticks and option numbers always agree.
    assembly.Options = {};
    // Slot order matters: head first (a weight for every evaluation), arms before the
    // arm units and legs before the booster (their rules give the lists back), the
    // right back unit before the left (it ends a fitted two-slot part).
    TSpecSheet sheet;
    for (TSlotKind slot : AllSlots) sheet = SelectPart(assembly, slot, InfoOf(slot).DefaultRow);
    return sheet;
}

} // namespace klaverin
