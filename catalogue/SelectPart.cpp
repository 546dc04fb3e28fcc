#include "catalogue/SelectPart.h"

#include "catalogue/Catalogue.h"
#include "catalogue/SlotRules.h"
#include "model/EvaluateSpecSheet.h"

namespace klaverin {
namespace {

void CopyRow(TAssembly& assembly, TSlotKind slot, std::int32_t row) noexcept {
    const TPartRow& part = CatalogueOf(slot)[static_cast<std::size_t>(row)];
    TSlotState& state = assembly.Slot(slot);
    switch (slot) {
    case TSlotKind::Core: assembly.CoreType = part.CoreType; break;
    case TSlotKind::Legs:
        if (row >= FirstIntegratedLegsRow) {
            // These legs bring their own thrust and take no rising bonus.
            CopyFields(state.Contribution, part.Values, FieldSetOf(slot).Without(TField::RisingBonus));
            state.Description = part.Description;
            assembly.Slot(TSlotKind::Booster).Contribution.Thrust = part.Values.Thrust;
            return;
        }
        break;
    case TSlotKind::BackUnitR:
    case TSlotKind::BackUnitL:
        if (rules::IsTwoSlotBackRow(row)) {
            // Held once, always in the left slot, so it counts once in every sum.
            TSlotState& right = assembly.Slot(TSlotKind::BackUnitR);
            TSlotState& left = assembly.Slot(TSlotKind::BackUnitL);
            CopyFields(right.Contribution, TContribution{}, FieldSetOf(TSlotKind::BackUnitR));
            CopyFields(left.Contribution, part.Values, FieldSetOf(TSlotKind::BackUnitL));
            right.Description = part.Description;
            left.Description = part.Description;
            return;
        }
        break;
    default: break;
    }
    CopyFields(state.Contribution, part.Values, FieldSetOf(slot));
    state.Description = part.Description;
}

} // namespace

TSpecSheet SelectPart(TAssembly& assembly, TSlotKind slot, std::int32_t row) noexcept {
    // An index outside the catalogue is ignored: the slot keeps its row and the
    // other slots are left alone, so the lists and the model never disagree.
    // A hidden list cannot be operated, so a taken-over slot ignores picks too.
    const bool valid = row >= 0 && static_cast<std::size_t>(row) < CatalogueOf(slot).size();
    if (valid && assembly.Slot(slot).ListShown) {
        assembly.Slot(slot).SelectedRow = row;
        switch (slot) {
        case TSlotKind::Arms: rules::ApplyArmsRule(assembly, row); break;
        case TSlotKind::Legs: rules::ApplyLegsRule(assembly, row); break;
        case TSlotKind::BackUnitR:
        case TSlotKind::BackUnitL: rules::ApplyBackUnitRule(assembly, slot, row); break;
        default: break;
        }
        CopyRow(assembly, slot, row);
    }
    return EvaluateSpecSheet(assembly);
}

} // namespace klaverin
