// The cross-slot rules of the arms, the legs and the back units, as transition tables.
#include "tests/engine/DefaultSheet.h"
#include "tests/engine/EngineFixture.h"

namespace klaverin::test {
namespace {

using S = TSlotKind;

// Legs: from a legs row (with the booster at row 0 fitted first where the list is
// shown) to another, what the booster slot becomes.
TEST_F(EngineTest, LegsTakeAndGiveBackTheBooster) {
    // What the new legs do to the booster slot: leave it as it was, hide it and lend it their
    // thrust, or show it again with nothing fitted.
    enum class Booster { Untouched, TakenOver, GivenBackEmpty };
    struct Case {
        std::int32_t From, To;
        Booster Expect;
    };
    // Rows 23 and 24 are the two sides of the border between ordinary and integrated legs. Going
    // from 24 to 32 is still a take-over, because the thrust has to change to that of the new
    // legs.
    for (const Case c :
         {Case{0, 24, Booster::TakenOver}, Case{0, 33, Booster::TakenOver}, Case{24, 32, Booster::TakenOver},
          Case{28, 28, Booster::TakenOver}, Case{28, 0, Booster::GivenBackEmpty},
          Case{33, 23, Booster::GivenBackEmpty}, Case{3, 17, Booster::Untouched},
          Case{0, 0, Booster::Untouched}, Case{23, 9, Booster::Untouched}}) {
        SCOPED_TRACE(::testing::Message() << "legs " << c.From << " to " << c.To);
        ResetAssembly(Assembly);
        Select(S::Legs, c.From);
        // A hidden booster list ignores picks, so a booster is fitted only where the list is
        // shown. Row 4 is not the default row, so a booster wrongly put back to its default would
        // not pass as untouched.
        if (Slot(S::Booster).ListShown) Select(S::Booster, 4);
        const TSlotState boosterBefore = Slot(S::Booster);
        Select(S::Legs, c.To);

        TSlotState expected = boosterBefore;
        if (c.Expect == Booster::TakenOver) {
            expected = Unequipped(S::Booster, false);
            // The slot is on its unequip row, yet it holds the thrust of the legs, so this value
            // is added to the otherwise empty state.
            expected.Contribution.Thrust = RowOf(S::Legs, c.To).Values.Thrust;
        } else if (c.Expect == Booster::GivenBackEmpty) {
            expected = Unequipped(S::Booster, true);
        }
        EXPECT_EQ(Slot(S::Booster), expected);
        EXPECT_EQ(Slot(S::Legs).Description, RowOf(S::Legs, c.To).Description);
    }
}

TEST_F(EngineTest, IntegratedLegsRiseOnTheirOwnThrust) {
    const TSpecSheet s = Select(S::Legs, 24);
    EXPECT_EQ(Slot(S::Booster).Contribution.Thrust, 15500);
    // The default booster and legs take 200 and 1888 with them and the new legs bring 4100, a net
    // gain of 2012. The price works the same way: 36000 leaves and 15000 comes in.
    EXPECT_EQ(s.TotalWeight, DefaultSheet.TotalWeight - 200 - 1888 + 4100);
    EXPECT_EQ(s.TotalPrice, DefaultSheet.TotalPrice - 11000 - 25000 + 15000);
    EXPECT_EQ(s.RisingAbility, ThrustRatio(15500, s.TotalWeight));
    EXPECT_FALSE(s.IsOn(TWarning::Incomplete));

    // The bonus of the legs before is left in the contribution but never read.
    EXPECT_EQ(Slot(S::Legs).Contribution.RisingBonus, 172);

    // Ordinary legs give the booster list back empty, so nothing lifts the assembly until a
    // booster is picked. Fitting row 0 then restores the default sheet in full.
    const TSpecSheet back = Select(S::Legs, 0);
    EXPECT_EQ(back.RisingAbility, 0);
    EXPECT_TRUE(back.IsOn(TWarning::Incomplete));
    EXPECT_EQ(Select(S::Booster, 0), DefaultSheet);
}

// Arms: weapon arms (13 to 21) take both arm units; other arms only show the lists.
TEST_F(EngineTest, WeaponArmsTakeBothArmUnits) {
    struct Case {
        std::int32_t From, To;
        bool TakenOver;   // the arm units are cleared by this selection
        bool WereCleared; // the arm units had been cleared before it
    };
    // Rows 12 and 13 are the two sides of the border. Going from 13 to 21 clears units that are
    // already clear, and from 21 to 12 the lists are shown again but stay empty.
    for (const Case c : {Case{0, 18, true, false}, Case{13, 21, true, true}, Case{18, 18, true, true},
                         Case{18, 0, false, true}, Case{21, 12, false, true}, Case{2, 9, false, false},
                         Case{0, 0, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "arms " << c.From << " to " << c.To);
        ResetAssembly(Assembly);
        Select(S::Arms, c.From);
        if (Slot(S::ArmUnitR).ListShown) {
            Select(S::ArmUnitR, 23);
            Select(S::ArmUnitL, 4);
        }
        const TSlotState rightBefore = Slot(S::ArmUnitR);
        const TSlotState leftBefore = Slot(S::ArmUnitL);
        Select(S::Arms, c.To);

        if (c.TakenOver) {
            EXPECT_EQ(Slot(S::ArmUnitR), Unequipped(S::ArmUnitR, false));
            EXPECT_EQ(Slot(S::ArmUnitL), Unequipped(S::ArmUnitL, false));
        } else {
            TSlotState right = rightBefore;
            TSlotState left = leftBefore;
            // Ordinary arms may change only whether the lists are shown; everything else in both
            // slots must be as it was before the selection.
            right.ListShown = left.ListShown = true;
            EXPECT_EQ(Slot(S::ArmUnitR), right);
            EXPECT_EQ(Slot(S::ArmUnitL), left);
            if (c.WereCleared) {
                // Shown again on "装備解除"; what was fitted before does not come back.
                EXPECT_EQ(Slot(S::ArmUnitR), Unequipped(S::ArmUnitR, true));
                EXPECT_EQ(Slot(S::ArmUnitL), Unequipped(S::ArmUnitL, true));
            }
        }
        EXPECT_EQ(Slot(S::Arms), Fitted(S::Arms, c.To));
    }
}

TEST_F(EngineTest, WeaponArmsCountTheirAttackAndNoDefence) {
    const TSpecSheet s = Select(S::Arms, 18);
    // The default arm units (215 and 782) leave; the arms' 3400 comes in.
    EXPECT_EQ(s.OffensivePoint, DefaultSheet.OffensivePoint - 215 - 782 + 3400);
    EXPECT_EQ(s.DefShell, DefaultSheet.DefShell - 356);
    EXPECT_EQ(s.DefEnergy, DefaultSheet.DefEnergy - 342);
    EXPECT_EQ(s.ArmSideWeight, 1830);
    // Changing back to the default arms does not bring the arm units back, so their 215 and 782,
    // together 997, are still missing from the default sheet.
    EXPECT_EQ(Select(S::Arms, 0).OffensivePoint, DefaultSheet.OffensivePoint - 215 - 782);
}

// Back units: X is the list the player uses, Y the other one.
TEST_F(EngineTest, BackUnitOutcomes) {
    struct Case {
        const char* Name;
        S X;
        std::int32_t RowR, RowL; // what the slots held before
        std::int32_t Pick;
        std::int32_t ExpectR, ExpectL;
    };
    // Where a one-slot part ends a two-slot part, the other slot is emptied: with 36 in both,
    // picking 0 on the right leaves 0 and 40. Beside another one-slot part the pick changes its
    // own slot only, so 0 and 28 become 5 and 28.
    for (const Case c : {
             Case{"one-slot beside one-slot", S::BackUnitR, 0, 28, 5, 5, 28},
             Case{"one-slot beside unequipped", S::BackUnitL, 40, 40, 12, 40, 12},
             Case{"one-slot ends a two-slot part (right)", S::BackUnitR, 36, 36, 0, 0, 40},
             Case{"one-slot ends a two-slot part (left)", S::BackUnitL, 36, 36, 0, 40, 0},
             Case{"two-slot over two one-slots (right)", S::BackUnitR, 0, 28, 36, 36, 36},
             Case{"two-slot over two one-slots (left)", S::BackUnitL, 0, 28, 35, 35, 35},
             Case{"two-slot over another two-slot", S::BackUnitL, 37, 37, 39, 39, 39},
             Case{"unequip ends a two-slot part", S::BackUnitL, 36, 36, 40, 40, 40},
             Case{"unequip beside unequipped", S::BackUnitR, 40, 40, 40, 40, 40},
             Case{"unequip beside a one-slot", S::BackUnitR, 0, 28, 40, 40, 28},
         }) {
        SCOPED_TRACE(c.Name);
        ResetAssembly(Assembly);
        // For a two-slot start the first pick already fills both slots, and the second only
        // selects the same row again. The assertions below confirm the starting state before the
        // pick under test.
        Select(S::BackUnitR, c.RowR);
        Select(S::BackUnitL, c.RowL);
        ASSERT_EQ(Slot(S::BackUnitR).SelectedRow, c.RowR);
        ASSERT_EQ(Slot(S::BackUnitL).SelectedRow, c.RowL);
        Select(c.X, c.Pick);

        // Equal rows alone are not enough: 40 in both slots means two empty slots, not one part
        // held across both.
        if (c.ExpectR == c.ExpectL && c.ExpectR >= 33 && c.ExpectR <= 39) {
            // Held once, in the left slot, whichever list fitted it.
            TSlotState right = Fitted(S::BackUnitR, c.ExpectR);
            // The right slot keeps the row and the description of the part but none of its
            // numbers.
            right.Contribution = {};
            EXPECT_EQ(Slot(S::BackUnitR), right);
            EXPECT_EQ(Slot(S::BackUnitL), Fitted(S::BackUnitL, c.ExpectL));
        } else {
            EXPECT_EQ(Slot(S::BackUnitR), Fitted(S::BackUnitR, c.ExpectR));
            EXPECT_EQ(Slot(S::BackUnitL), Fitted(S::BackUnitL, c.ExpectL));
        }
    }
}

TEST_F(EngineTest, TwoSlotPartCountsOnceWhicheverListFitsIt) {
    Select(S::BackUnitR, 40);
    // With both slots empty as the baseline, the differences below are the part's own numbers. A
    // part counted in both slots would give 2584 of weight instead of 1292.
    const TSpecSheet empty = Select(S::BackUnitL, 40);
    const TSpecSheet viaRight = Select(S::BackUnitR, 36);
    const TAssembly stateViaRight = Assembly;
    EXPECT_EQ(viaRight.TotalWeight - empty.TotalWeight, 1292);
    EXPECT_EQ(viaRight.OffensivePoint - empty.OffensivePoint, 5820);
    EXPECT_EQ(Slot(S::BackUnitR).Description, Slot(S::BackUnitL).Description);

    // Unequipping on the right empties both slots, so the same part can be fitted again from the
    // left. Both ways must lead to the same assembly, not just to the same sheet.
    Select(S::BackUnitR, 40);
    const TSpecSheet viaLeft = Select(S::BackUnitL, 36);
    EXPECT_EQ(viaLeft, viaRight);
    EXPECT_EQ(Assembly, stateViaRight);
}

TEST_F(EngineTest, BackUnitLevelsTakeTheHigherNotTheSum) {
    // Rows 32 and 28 carry levels 5 and 1. The higher level reads 2320 from the radar table, while
    // their sum of 6 would lie past its last column and read as 0.
    Select(S::BackUnitR, 32);
    const TSpecSheet s = Select(S::BackUnitL, 28);
    EXPECT_EQ(s.RadarAbility, 2320);
    EXPECT_EQ(s.SensorAbility, 550);
    Select(S::BackUnitR, 28);
    EXPECT_EQ(Select(S::BackUnitL, 32), s);

    Select(S::BackUnitR, 28);
    // The higher level wins, not the higher value: levels 1 and 2 stand for 1400 and 1260, and the
    // result is 1260. Their sum, level 3, would give 1560.
    EXPECT_EQ(Select(S::BackUnitL, 29).RadarAbility, 1260);

    // A two-slot part displaces the radar: both levels fall to 0.
    const TSpecSheet twoSlot = Select(S::BackUnitL, 35);
    EXPECT_EQ(twoSlot.RadarAbility, 0);
    EXPECT_EQ(twoSlot.SensorAbility, 250);
}

TEST_F(EngineTest, FreeMagazineAddsWeightAndDrainOnly) {
    Select(S::BackUnitR, 40);
    const TSpecSheet before = EvaluateSpecSheet(Assembly);
    // Row 26 goes into an empty slot, so the differences are the magazine's own: 366 of weight, 5
    // of drain and no price.
    const TSpecSheet after = Select(S::BackUnitR, 26);
    EXPECT_EQ(after.TotalWeight - before.TotalWeight, 366);
    EXPECT_EQ(after.TotalEpDrain - before.TotalEpDrain, 5);
    EXPECT_EQ(after.TotalPrice, before.TotalPrice);
}

} // namespace
} // namespace klaverin::test

namespace klaverin::test {
namespace {

TEST_F(EngineTest, TakenOverSlotsIgnorePicks) {
    SelectPart(Assembly, TSlotKind::Legs, 28);
    SelectPart(Assembly, TSlotKind::Arms, 18);
    const TAssembly before = Assembly;
    for (TSlotKind slot : {TSlotKind::Booster, TSlotKind::ArmUnitR, TSlotKind::ArmUnitL}) {
        // Row 0 is a valid row in each of these lists, so the pick is refused because the list is
        // hidden and not because of its range.
        SelectPart(Assembly, slot, 0);
        EXPECT_EQ(Assembly, before) << InfoOf(slot).ListName;
    }
}

} // namespace
} // namespace klaverin::test
