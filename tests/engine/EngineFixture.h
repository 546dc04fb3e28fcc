/*
 * Gives engine tests one assembly to change through the real selection code, and static helpers
 * that build the slot state to expect. A test selects a part, then compares the slot or the
 * returned sheet.
 */
#pragma once

#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "model/EvaluateSpecSheet.h"

namespace klaverin::test {

// Starts every test from the default assembly.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAssembly(Assembly); }

    TSpecSheet Select(TSlotKind slot, std::int32_t row) { return SelectPart(Assembly, slot, row); }
    [[nodiscard]] TSlotState& Slot(TSlotKind slot) { return Assembly.Slot(slot); }
    // row must be an index into the slot's catalogue.
    [[nodiscard]] static const TPartRow& RowOf(TSlotKind slot, std::int32_t row) {
        return CatalogueOf(slot)[static_cast<std::size_t>(row)];
    }
    // The slot's state as a plain selection of `row` leaves it.
    [[nodiscard]] static TSlotState Fitted(TSlotKind slot, std::int32_t row, bool shown = true) {
        TSlotState s{.SelectedRow = row, .Description = RowOf(slot, row).Description, .ListShown = shown};
        CopyFields(s.Contribution, RowOf(slot, row).Values, FieldSetOf(slot));
        return s;
    }
    // Description and contribution stay at their defaults, so a leftover from an earlier part
    // makes a comparison fail.
    [[nodiscard]] static TSlotState Unequipped(TSlotKind slot, bool shown = true) {
        return {.SelectedRow = InfoOf(slot).UnequipRow, .ListShown = shown};
    }

    TAssembly Assembly;
};

} // namespace klaverin::test
