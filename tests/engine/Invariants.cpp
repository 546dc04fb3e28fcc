/*
 * Checks one assembly, without changing it, against the rules that tie slots, catalogue rows and
 * options together, and gathers a message for each rule that fails. It first compares each slot
 * with its own catalogue row, making allowance for the slots another part may take over. It then
 * tests the pairs: legs with booster, arms with arm units, right back unit with left. Option
 * prices, the stability bonus and the core type come last.
 */
#include "tests/engine/Invariants.h"

#include "catalogue/Catalogue.h"
#include "catalogue/OptionParts.h"
#include "model/EvaluateSpecSheet.h"

namespace klaverin::test {
namespace {

using S = TSlotKind;

bool IsTwoSlot(std::int32_t row) {
    return row >= 33 && row <= 39;
}

} // namespace

std::vector<std::string> BrokenInvariants(const TAssembly& a) {
    std::vector<std::string> broken;
    const auto check = [&](bool ok, const std::string& what) {
        if (!ok) broken.push_back(what);
    };
    for (TSlotKind slot : AllSlots) {
        const TSlotState& s = a.Slot(slot);
        const std::string name(InfoOf(slot).ListName);
        // A row outside the catalogue cannot be used as an index below, so the slot is reported
        // and its other checks are skipped.
        if (!IsRowOf(slot, s.SelectedRow)) {
            broken.push_back(name + ": no valid row");
            continue;
        }
        const TPartRow& row = CatalogueOf(slot)[static_cast<std::size_t>(s.SelectedRow)];
        // What the row itself would leave, before any rule's exception.
        TContribution expected{};
        CopyFields(expected, row.Values, FieldSetOf(slot));
        std::string_view description = row.Description;
        if (slot == S::Legs && s.SelectedRow >= FirstIntegratedLegsRow) {
            expected.RisingBonus = s.Contribution.RisingBonus; // left as it was, never read
        }
        if (slot == S::Booster && !s.ListShown) expected.Thrust = s.Contribution.Thrust; // checked below
        // The left slot alone carries the numbers of a two-slot part; the right one must be empty
        // or the part would count twice.
        if (slot == S::BackUnitR && IsTwoSlot(s.SelectedRow)) expected = {};
        check(s.Contribution == expected, name + ": contribution is not its row's");
        check(s.Description == description, name + ": description is not its row's");
        if (slot != S::Booster && slot != S::ArmUnitR && slot != S::ArmUnitL)
            check(s.ListShown, name + ": hidden");
    }
    const TSlotState& legs = a.Slot(S::Legs);
    const TSlotState& booster = a.Slot(S::Booster);
    const bool integrated = legs.SelectedRow >= FirstIntegratedLegsRow;
    check(booster.ListShown != integrated, "booster list shown does not match the legs");
    if (!booster.ListShown && integrated && IsRowOf(S::Legs, legs.SelectedRow)) {
        check(booster.SelectedRow == 7, "taken-over booster is not unequipped");
        check(booster.Contribution.Thrust ==
                  CatalogueOf(S::Legs)[static_cast<std::size_t>(legs.SelectedRow)].Values.Thrust,
              "taken-over booster does not hold the legs' thrust");
    }
    const bool weaponArms = a.Slot(S::Arms).SelectedRow >= 13;
    for (TSlotKind unit : {S::ArmUnitR, S::ArmUnitL}) {
        const TSlotState& s = a.Slot(unit);
        check(s.ListShown != weaponArms,
              std::string(InfoOf(unit).ListName) + ": shown does not match the arms");
        // This holds one way only: under ordinary arms a unit may be on any row, the unequip row
        // included.
        if (weaponArms)
            check(s.SelectedRow == InfoOf(unit).UnequipRow, "arm unit not unequipped under weapon arms");
    }
    const std::int32_t backR = a.Slot(S::BackUnitR).SelectedRow;
    const std::int32_t backL = a.Slot(S::BackUnitL).SelectedRow;
    // Rows 36 and 40 fail here, as only one is a two-slot row. Rows 36 and 37 pass here and fail
    // on the next line.
    check(IsTwoSlot(backR) == IsTwoSlot(backL), "two-slot part in one back slot only");
    if (IsTwoSlot(backR) || IsTwoSlot(backL)) check(backR == backL, "two different two-slot parts");

    const TOptionState& o = a.Options;
    for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box) {
        const auto i = static_cast<std::size_t>(box - FirstOrdinaryBox);
        check(o.OptionPrice[i] == (o.IsTicked(box) ? OptionPartOf(box).Price : 0),
              "option price does not follow CheckBox" + std::to_string(box));
        if (o.IsTicked(ExclusiveBox)) check(!o.IsTicked(box), "ordinary box ticked with the exclusive one");
    }
    check(o.StabilityBonus == (o.IsTicked(7) ? 1500 : 0), "stability bonus does not follow CheckBox7");
    // A negative core row is raised to 0 so that the lookup never gets a negative index.
    check(
        a.CoreType ==
            CatalogueOf(S::Core)[static_cast<std::size_t>(std::max(a.Slot(S::Core).SelectedRow, 0))].CoreType,
        "core type is not the core's");
    return broken;
}

} // namespace klaverin::test
