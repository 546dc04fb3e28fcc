// The general selection procedure and the slots without cross-slot rules.
#include <climits>

#include "tests/engine/DefaultSheet.h"
#include "tests/engine/EngineFixture.h"

namespace klaverin::test {
namespace {

using S = TSlotKind;

TEST_F(EngineTest, RowOutsideTheCatalogueChangesNothing) {
    for (TSlotKind slot : AllSlots) {
        // Rows count from 0, so the number of rows is itself the first invalid row above the
        // range. The two extremes would show up arithmetic or casts done before the range check.
        for (std::int32_t row : {NoRow, InfoOf(slot).Rows, INT_MIN, INT_MAX, -2}) {
            SCOPED_TRACE(::testing::Message() << InfoOf(slot).ListName << " row " << row);
            const TAssembly before = Assembly;
            // Nothing is reset between the picks, yet each one must still return the default
            // sheet, so a change made by any earlier pick would show here as well.
            EXPECT_EQ(Select(slot, row), DefaultSheet);
            EXPECT_EQ(Assembly, before);
        }
    }
}

TEST_F(EngineTest, RowOutsideTheCatalogueLeavesTakeOversAlone) {
    Select(S::Legs, 28);
    Select(S::Arms, 18);
    Select(S::BackUnitR, 36);
    const TAssembly before = Assembly;
    const TSpecSheet sheet = EvaluateSpecSheet(Assembly);
    // The list takes in both the slots that cause a take-over and the booster, which is hidden by
    // then. An invalid row must neither end a take-over nor apply it again.
    for (TSlotKind slot : {S::Legs, S::Arms, S::BackUnitR, S::BackUnitL, S::Booster}) {
        EXPECT_EQ(Select(slot, NoRow), sheet);
        EXPECT_EQ(Assembly, before);
    }
}

TEST_F(EngineTest, SelectingTheSelectedRowAgainChangesNothing) {
    for (TSlotKind slot : AllSlots) {
        for (std::int32_t row = 0; row < InfoOf(slot).Rows; ++row) {
            SCOPED_TRACE(::testing::Message() << InfoOf(slot).ListName << " row " << row);
            Select(slot, row);
            // The state is taken after the first pick and compared after the second. There is no
            // reset in between rows, so each row is selected on top of whatever the earlier ones
            // left.
            const TAssembly once = Assembly;
            const TSpecSheet sheet = EvaluateSpecSheet(Assembly);
            EXPECT_EQ(Select(slot, row), sheet);
            EXPECT_EQ(Assembly, once);
        }
    }
}

TEST_F(EngineTest, UnequipRowClearsTheSlot) {
    for (TSlotKind slot :
         {S::Booster, S::Inside, S::Extension, S::BackUnitR, S::BackUnitL, S::ArmUnitR, S::ArmUnitL}) {
        SCOPED_TRACE(InfoOf(slot).ListName);
        ResetAssembly(Assembly);
        // Row 0 is fitted first so that the unequip row has something to clear, even in a slot
        // that is empty by default.
        Select(slot, 0);
        Select(slot, InfoOf(slot).UnequipRow);
        EXPECT_EQ(Slot(slot), Unequipped(slot));
    }
}

TEST_F(EngineTest, PlainSlotsCopyTheirRowAndTouchNoOtherSlot) {
    for (TSlotKind slot : {S::Head, S::Core, S::Radiator, S::Fcs, S::Generator, S::Booster, S::Inside,
                           S::Extension, S::ArmUnitR, S::ArmUnitL}) {
        for (std::int32_t row = 0; row < InfoOf(slot).Rows; ++row) {
            SCOPED_TRACE(::testing::Message() << InfoOf(slot).ListName << " row " << row);
            ResetAssembly(Assembly);
            TAssembly expected = Assembly;
            // The expected state is the default assembly with this one slot replaced. Comparing
            // whole assemblies catches a change to any other slot or to the options.
            expected.Slot(slot) = Fitted(slot, row);
            // The core is the one slot here that also writes outside itself, to the assembly's
            // core type.
            if (slot == S::Core) expected.CoreType = RowOf(slot, row).CoreType;
            Select(slot, row);
            EXPECT_EQ(Assembly, expected);
        }
    }
}

TEST_F(EngineTest, CoreSetsTheCoreTypeAndItsShareOfMoving) {
    EXPECT_EQ(Assembly.CoreType, "ＯＢ");
    const TSpecSheet s = Select(S::Core, 1);
    EXPECT_EQ(Assembly.CoreType, "ＥＯ");
    EXPECT_EQ(s.OffensivePoint, DefaultSheet.OffensivePoint + 450);
    // The default core row 0 gives 534 of moving in the core table and row 1 gives 0, so the whole
    // 534 is lost.
    EXPECT_EQ(s.MovingAbility, DefaultSheet.MovingAbility - 534);
    Select(S::Core, 4);
    EXPECT_EQ(Assembly.CoreType, "ＯＢ");
}

TEST_F(EngineTest, HeadRowSelectsTheRadarRowAndWeight) {
    Select(S::BackUnitL, 40); // no radar on the back
    TSpecSheet s = Select(S::Head, 2);
    // With no radar fitted the level is 0, so the value comes from the first column of the head's
    // row: 0 for head 2 and 1253 for head 11.
    EXPECT_EQ(s.RadarAbility, 0);
    EXPECT_EQ(s.SensorAbility, 250);
    s = Select(S::Head, 11);
    EXPECT_EQ(s.RadarAbility, 1253);
    EXPECT_EQ(s.SensorAbility, 500);
    const TSpecSheet light = Select(S::Head, 0);
    const TSpecSheet heavy = Select(S::Head, 9);
    EXPECT_EQ(heavy.TotalWeight - light.TotalWeight, 258);
    EXPECT_EQ(heavy.LegsLoad - light.LegsLoad, 258);
    EXPECT_LT(heavy.RisingAbility, light.RisingAbility);
}

TEST_F(EngineTest, InternalPartsFeedTheirRows) {
    TSpecSheet s = Select(S::Booster, 7);
    // Without a booster there is no thrust, so the rising ability is 0 and the assembly counts as
    // incomplete until row 0 is fitted again.
    EXPECT_EQ(s.RisingAbility, 0);
    EXPECT_TRUE(s.IsOn(TWarning::Incomplete));
    EXPECT_TRUE(Slot(S::Booster).Description.empty());
    EXPECT_EQ(Select(S::Booster, 0), DefaultSheet);

    const TSpecSheet rad0 = Select(S::Radiator, 0);
    const TSpecSheet rad2 = Select(S::Radiator, 2);
    EXPECT_EQ(rad2.CoolingEfficiency - rad0.CoolingEfficiency, 6328 - 5000);

    s = Select(S::Generator, 5);
    EXPECT_EQ(s.EpOutput, 10500);
    EXPECT_EQ(s.SurplusEp, 10500 - s.TotalEpDrain);

    const TSpecSheet fcs3 = Select(S::Fcs, 3);
    const TSpecSheet fcs7 = Select(S::Fcs, 7);
    // The two sheets differ in this one part, so each difference is the gap between the two
    // catalogue rows.
    EXPECT_EQ(fcs7.TotalWeight - fcs3.TotalWeight, 14);
    EXPECT_EQ(fcs7.TotalEpDrain - fcs3.TotalEpDrain, 43);
    EXPECT_EQ(fcs7.TotalPrice - fcs3.TotalPrice, 98600);
    EXPECT_EQ(Select(S::Fcs, 6).FcsPerformance, 4210);
}

TEST_F(EngineTest, InsideAndExtensionLoadDifferentSides) {
    TSpecSheet s = Select(S::Inside, 3);
    EXPECT_EQ(s.TotalWeight, DefaultSheet.TotalWeight + 742);
    EXPECT_EQ(s.LegsLoad, DefaultSheet.LegsLoad + 742);
    EXPECT_EQ(s.ArmSideWeight, DefaultSheet.ArmSideWeight);
    // The inside slot goes to row 12 before the next comparison with the default sheet, so that
    // the 999 of drain is the extension's alone.
    Select(S::Inside, 12);
    s = Select(S::Extension, 13);
    EXPECT_EQ(s.ArmSideWeight, DefaultSheet.ArmSideWeight + 602);
    EXPECT_EQ(s.TotalEpDrain, DefaultSheet.TotalEpDrain + 999);
    Select(S::Extension, 17);
    Select(S::Inside, 1);
    s = Select(S::Extension, 4);
    EXPECT_EQ(s.OffensivePoint, DefaultSheet.OffensivePoint + 2200);
    EXPECT_EQ(Select(S::Extension, 6).OffensivePoint - Select(S::Extension, 7).OffensivePoint, 780);
}

TEST_F(EngineTest, ArmUnitsLoadTheArmSide) {
    const TSpecSheet s = Select(S::ArmUnitR, 23);
    EXPECT_EQ(s.TotalWeight - DefaultSheet.TotalWeight, 1115);
    EXPECT_EQ(s.ArmSideWeight - DefaultSheet.ArmSideWeight, 1115);
    EXPECT_FALSE(s.IsOn(TWarning::ArmOverweight));
    const TSpecSheet heavy = Select(S::Arms, 12); // 2120 + 1520 + 122 against 3558
    EXPECT_EQ(heavy.ArmSideWeight, 3762);
    // The arm side weighs 3762 against a limit of 3558, so the warning comes on. Changing the
    // right arm unit to row 25 is enough to end it.
    EXPECT_TRUE(heavy.IsOn(TWarning::ArmOverweight));
    EXPECT_FALSE(Select(S::ArmUnitR, 25).IsOn(TWarning::ArmOverweight));

    Select(S::ArmUnitL, 12);
    // Left arm row 12 is the baseline. Shields, rows 8 to 11, must add weight, drain and price to
    // it but no offensive points.
    const TSpecSheet noLeft = Select(S::ArmUnitL, 12);
    for (std::int32_t shield = 8; shield <= 11; ++shield) {
        const TSpecSheet withShield = Select(S::ArmUnitL, shield);
        EXPECT_EQ(withShield.OffensivePoint, noLeft.OffensivePoint) << shield;
        EXPECT_GT(withShield.TotalWeight, noLeft.TotalWeight) << shield;
        EXPECT_GT(withShield.TotalEpDrain, noLeft.TotalEpDrain) << shield;
        EXPECT_GT(withShield.TotalPrice, noLeft.TotalPrice) << shield;
    }
}

} // namespace
} // namespace klaverin::test
