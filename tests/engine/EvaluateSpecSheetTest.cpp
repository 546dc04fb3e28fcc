// The evaluation on hand-built assemblies, independent of any catalogue.
#include <gtest/gtest.h>

#include "model/EvaluateSpecSheet.h"
#include "tests/engine/DefaultSheet.h"

namespace klaverin::test {
namespace {

using S = TSlotKind;

// Sets the two halves that the evaluation reads separately: the contribution feeds the sums, the
// row number decides special cases such as the unequipped booster or the head's radar. They need
// not match, so the tests below can change one and keep the other.
void Fit(TAssembly& a, S slot, std::int32_t row, TContribution values) {
    a.Slot(slot).SelectedRow = row;
    a.Slot(slot).Contribution = values;
}

// The default assembly written out by hand: the fitted rows' numbers.
TAssembly HandBuiltDefault() {
    TAssembly a;
    Fit(a, S::Head, 0,
        {.Ap = 780,
         .Weight = 120,
         .EpDrain = 350,
         .ShellDefense = 154,
         .EnergyDefense = 149,
         .Cooling = 204,
         .Price = 15000});
    Fit(a, S::Core, 0,
        {.Ap = 2820,
         .Weight = 1105,
         .EpDrain = 1043,
         .ShellDefense = 580,
         .EnergyDefense = 505,
         .Cooling = 368,
         .Price = 61000,
         .CoreWpLimit = 3558});
    Fit(a, S::Arms, 0,
        {.Ap = 1670,
         .Weight = 1228,
         .EpDrain = 1006,
         .ShellDefense = 356,
         .EnergyDefense = 342,
         .Cooling = 245,
         .Price = 15500});
    Fit(a, S::Legs, 0,
        {.Ap = 3050,
         .Weight = 1888,
         .EpDrain = 1844,
         .ShellDefense = 502,
         .EnergyDefense = 494,
         .Cooling = 354,
         .Price = 25000,
         .LegsWpLimit = 4905,
         .Moving = 280,
         .Turning = 118,
         .Stability = 2007,
         .RisingBonus = 172});
    Fit(a, S::Radiator, 0,
        {.Weight = 125, .EpDrain = 124, .Price = 13700, .CoolingA = 5000, .CoolingB = 5000});
    Fit(a, S::Fcs, 0, {.Weight = 14, .EpDrain = 22, .Price = 10000, .FcsPerformance = 1069});
    Fit(a, S::Generator, 0, {.Weight = 300, .Price = 19500, .EpOutput = 6000, .Heat = 1920});
    Fit(a, S::Booster, 0, {.Weight = 200, .EpDrain = 27, .Price = 11000, .Thrust = 9800});
    // Rows 12 and 17 contribute nothing, which leaves both slots free for the tests below to add a
    // known amount to the totals.
    Fit(a, S::Inside, 12, {});
    Fit(a, S::Extension, 17, {});
    Fit(a, S::BackUnitR, 0, {.Weight = 245, .EpDrain = 245, .Price = 17500, .Attack = 780});
    Fit(a, S::BackUnitL, 28,
        {.Weight = 125, .EpDrain = 199, .Price = 12100, .RadarLevel = 1, .SensorLevel = 1});
    Fit(a, S::ArmUnitR, 0, {.Weight = 405, .EpDrain = 6, .Price = 11100, .Attack = 215});
    Fit(a, S::ArmUnitL, 0, {.Weight = 122, .EpDrain = 26, .Price = 11000, .Attack = 782});
    return a;
}

// The fitted weights add up to 5877 and the drains to 4892, which against an output of 6000 leaves
// 1108; later tests build on these numbers.
TEST(EvaluateSpecSheet, DefaultAssemblyGivesTheDefaultSheet) {
    EXPECT_EQ(EvaluateSpecSheet(HandBuiltDefault()), DefaultSheet);
}

TEST(EvaluateSpecSheet, IsPureAndRepeatable) {
    const TAssembly a = HandBuiltDefault();
    const TAssembly before = a;
    EXPECT_EQ(EvaluateSpecSheet(a), EvaluateSpecSheet(a));
    EXPECT_EQ(a, before);
}

// The ratio is 1000 times thrust over weight. A tie goes to the even neighbour, so both directions
// are needed: rounding half up would pass 887.5 but give 1563 for 1562.5, and truncation would
// already fail the first case with 887.
TEST(ThrustRatio, RoundsTiesToEven) {
    struct Case {
        std::int32_t Thrust, Weight, Ratio;
    };
    for (const Case c : {Case{7100, 8000, 888},   // 887.5
                         Case{7100, 4544, 1562},  // 1562.5
                         Case{9800, 5877, 1668},  // 1667.52
                         Case{15500, 8000, 1938}, // 1937.5
                         Case{1, 2000, 0},        // 0.5
                         Case{3, 2000, 2},        // 1.5
                         Case{22000, 120, 183333}, Case{0, 5877, 0}}) {
        EXPECT_EQ(ThrustRatio(c.Thrust, c.Weight), c.Ratio) << c.Thrust << " / " << c.Weight;
    }
}

TEST(ThrustRatio, NoWeightGivesZeroInsteadOfDividing) {
    EXPECT_EQ(ThrustRatio(9800, 0), 0);
    EXPECT_EQ(ThrustRatio(0, 0), 0);
}

// Each warning against its limit: equality leaves it off, one more turns it on.
TEST(EvaluateSpecSheet, WarningsCompareStrictly) {
    struct Case {
        const char* Name;
        TWarning Warning;
        // Must bring the compared amount to its limit plus extra. The gap is measured first and
        // stored in a slot that is empty by default, so assigning is the same as adding: for the
        // drain, 6000 - 4892 + 0 stores 1108.
        void (*Nudge)(TAssembly&, std::int32_t);
    };
    // The arm side is raised through the extension because the inside slot does not count there.
    // That also adds to the legs' load, but just the named warning is looked at.
    const Case cases[] = {
        {"drain against output", TWarning::EnergyShortage,
         [](TAssembly& a, std::int32_t extra) {
             const TSpecSheet s = EvaluateSpecSheet(a);
             a.Slot(S::Inside).Contribution.EpDrain = s.EpOutput - s.TotalEpDrain + extra;
         }},
        {"legs load against limit", TWarning::Overweight,
         [](TAssembly& a, std::int32_t extra) {
             const TSpecSheet s = EvaluateSpecSheet(a);
             a.Slot(S::Inside).Contribution.Weight = s.LegsWpLimit - s.LegsLoad + extra;
         }},
        {"arm side against core limit", TWarning::ArmOverweight,
         [](TAssembly& a, std::int32_t extra) {
             const TSpecSheet s = EvaluateSpecSheet(a);
             a.Slot(S::Extension).Contribution.Weight = s.CoreWpLimit - s.ArmSideWeight + extra;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TAssembly equal = HandBuiltDefault();
        c.Nudge(equal, 0);
        EXPECT_FALSE(EvaluateSpecSheet(equal).IsOn(c.Warning));
        // Starts again from the default: on the assembly already nudged the gap would be 0, and
        // storing 0 + 1 would replace the 1108 instead of adding to it.
        TAssembly over = HandBuiltDefault();
        c.Nudge(over, 1);
        EXPECT_TRUE(EvaluateSpecSheet(over).IsOn(c.Warning));
    }
}

// The default surplus is 1108, so a drain of 1108 uses it up exactly. The surplus is not cut off
// at 0.
TEST(EvaluateSpecSheet, SurplusEpGoesNegativeWithTheShortage) {
    TAssembly a = HandBuiltDefault();
    a.Slot(S::Inside).Contribution.EpDrain = 1108;
    EXPECT_EQ(EvaluateSpecSheet(a).SurplusEp, 0);
    a.Slot(S::Inside).Contribution.EpDrain = 1109;
    const TSpecSheet s = EvaluateSpecSheet(a);
    EXPECT_EQ(s.SurplusEp, -1);
    EXPECT_TRUE(s.IsOn(TWarning::EnergyShortage));
}

// Stability is the one term set, so it equals the overall score and the limit can be met exactly.
TEST(EvaluateSpecSheet, GradeIsGoodOnlyAbove11111) {
    TAssembly a; // nothing fitted: every other term of the overall score is 0
    a.Slot(S::Legs).Contribution.Stability = 11111;
    TSpecSheet s = EvaluateSpecSheet(a);
    EXPECT_EQ(s.Overall, 11111);
    EXPECT_EQ(s.Grade, PoorGrade);
    a.Slot(S::Legs).Contribution.Stability = 11112;
    s = EvaluateSpecSheet(a);
    EXPECT_EQ(s.Overall, 11112);
    EXPECT_EQ(s.Grade, GoodGrade);
}

// Row 7 is the booster's unequip row. Legs row 23 is the neighbour of row 24, which the next test
// takes as legs that need no booster, so the edge of that exception is covered from below.
TEST(EvaluateSpecSheet, UnequippedBoosterWithOrdinaryLegsIsIncompleteAndCannotRise) {
    for (std::int32_t legsRow : {NoRow, 0, 23}) {
        SCOPED_TRACE(legsRow);
        TAssembly a = HandBuiltDefault();
        a.Slot(S::Legs).SelectedRow = legsRow;
        a.Slot(S::Booster).SelectedRow = 7;
        a.Slot(S::Booster).Contribution.Thrust = 9800; // whatever it holds
        // The booster's weight stays in the sum and its thrust is ignored, so the overall score
        // must drop by exactly the rising ability.
        const TSpecSheet withBooster = EvaluateSpecSheet(HandBuiltDefault());
        const TSpecSheet s = EvaluateSpecSheet(a);
        EXPECT_EQ(s.RisingAbility, 0);
        EXPECT_EQ(s.Overall, withBooster.Overall - withBooster.RisingAbility);
        EXPECT_TRUE(s.IsOn(TWarning::Incomplete));
    }
}

TEST(EvaluateSpecSheet, IntegratedLegsRiseOnThrustAloneAndAreComplete) {
    TAssembly a = HandBuiltDefault();
    a.Slot(S::Legs).SelectedRow = 24;
    // The booster is replaced before the weight is measured. Without its 200 the total is 5677, so
    // the inside slot gets 2323; measured earlier, the total would end up 200 short.
    a.Slot(S::Booster) = {.SelectedRow = 7, .Contribution = {.Thrust = 7100}, .ListShown = false};
    // Make the total weight 8000, so the ratio is the tie 887.5.
    a.Slot(S::Inside).Contribution.Weight = 8000 - EvaluateSpecSheet(a).TotalWeight;
    const TSpecSheet s = EvaluateSpecSheet(a);
    EXPECT_EQ(s.TotalWeight, 8000);
    // The legs still hold a bonus of 172, so adding it would give 1060.
    EXPECT_EQ(s.RisingAbility, 888); // no rising bonus added
    EXPECT_FALSE(s.IsOn(TWarning::Incomplete));
}

TEST(EvaluateSpecSheet, BoosterWithoutRowStillRises) {
    // No selected row counts as a row other than the unequip row.
    TAssembly a = HandBuiltDefault();
    a.Slot(S::Booster).SelectedRow = NoRow;
    const TSpecSheet s = EvaluateSpecSheet(a);
    EXPECT_EQ(s.RisingAbility, DefaultSheet.RisingAbility);
    EXPECT_FALSE(s.IsOn(TWarning::Incomplete));
}

// Levels 2 and 4 are tried on both sides, so reading one fixed side would fail. The head row
// decides the rest: row 11 reaches 1253 with no radar fitted, row 0 gets nothing without one, and
// with no head row even level 3 gives 0.
TEST(EvaluateSpecSheet, RadarAndSensorUseTheHigherLevel) {
    struct Case {
        std::int32_t HeadRow, LevelR, LevelL, Radar, Sensor;
    };
    for (const Case c : {Case{0, 2, 4, 1780, 350}, Case{0, 4, 2, 1780, 350}, Case{0, 1, 2, 1260, 350},
                         Case{0, 5, 1, 2320, 550}, Case{0, 0, 0, 0, 250}, Case{2, 0, 0, 0, 250},
                         Case{3, 0, 0, 0, 250}, Case{5, 0, 0, 0, 250}, Case{9, 0, 0, 0, 250},
                         Case{11, 0, 0, 1253, 500}, Case{6, 3, 0, 1509, 400}, Case{NoRow, 3, 0, 0, 0}}) {
        TAssembly a = HandBuiltDefault();
        a.Slot(S::Head).SelectedRow = c.HeadRow;
        a.Slot(S::BackUnitR).Contribution.RadarLevel = c.LevelR;
        a.Slot(S::BackUnitR).Contribution.SensorLevel = c.LevelR;
        a.Slot(S::BackUnitL).Contribution.RadarLevel = c.LevelL;
        a.Slot(S::BackUnitL).Contribution.SensorLevel = c.LevelL;
        const TSpecSheet s = EvaluateSpecSheet(a);
        EXPECT_EQ(s.RadarAbility, c.Radar)
            << "head " << c.HeadRow << " levels " << c.LevelR << "/" << c.LevelL;
        EXPECT_EQ(s.SensorAbility, c.Sensor)
            << "head " << c.HeadRow << " levels " << c.LevelR << "/" << c.LevelL;
    }
}

// The legs alone give 280. Core row 2 adds 600 although the contribution is still that of row 0,
// so this share comes from the row number.
TEST(EvaluateSpecSheet, NoCoreRowTakesNoShareOfMoving) {
    TAssembly a = HandBuiltDefault();
    a.Slot(S::Core).SelectedRow = NoRow;
    EXPECT_EQ(EvaluateSpecSheet(a).MovingAbility, 280);
    a.Slot(S::Core).SelectedRow = 2;
    EXPECT_EQ(EvaluateSpecSheet(a).MovingAbility, 880);
}

// The radiator counts with half the sum of its two values: 12657 / 2 is 6328.5, cut to 6328.
// Subtracting 5000 removes the default's share, (5000 + 5000) / 2.
TEST(EvaluateSpecSheet, OddCoolingSumLosesItsHalf) {
    TAssembly a = HandBuiltDefault();
    a.Slot(S::Radiator).Contribution.CoolingA = 6702;
    a.Slot(S::Radiator).Contribution.CoolingB = 5955;
    EXPECT_EQ(EvaluateSpecSheet(a).CoolingEfficiency, DefaultSheet.CoolingEfficiency - 5000 + 6328);
}

// The price option stays set for the second check, so expected is carried on. The grade is left
// alone there, so 1500 more must not take the overall score across 11111.
TEST(EvaluateSpecSheet, OptionNumbersReachOnlyTheirRows) {
    TAssembly a = HandBuiltDefault();
    a.Options.OptionPrice[3] = 21000;
    TSpecSheet expected = DefaultSheet;
    expected.TotalPrice += 21000;
    EXPECT_EQ(EvaluateSpecSheet(a), expected);

    a.Options.StabilityBonus = 1500;
    expected.TotalStability += 1500;
    expected.Overall += 1500;
    EXPECT_EQ(EvaluateSpecSheet(a), expected);
}

// Units and tens tell the slots apart: 11 more means both count, 10 just the extension, 1 just the
// inside part.
TEST(EvaluateSpecSheet, EverySumReadsItsOwnSlots) {
    // One distinct value in one field of one slot at a time: it must show up
    // exactly in the sums that name that slot.
    TAssembly a = HandBuiltDefault();
    a.Slot(S::Inside).Contribution = {.Weight = 1, .EpDrain = 2, .Price = 3, .Attack = 4};
    a.Slot(S::Extension).Contribution = {.Weight = 10, .EpDrain = 20, .Price = 30, .Attack = 40};
    const TSpecSheet s = EvaluateSpecSheet(a);
    EXPECT_EQ(s.TotalWeight, DefaultSheet.TotalWeight + 11);
    EXPECT_EQ(s.TotalEpDrain, DefaultSheet.TotalEpDrain + 22);
    EXPECT_EQ(s.SurplusEp, DefaultSheet.SurplusEp - 22);
    EXPECT_EQ(s.TotalPrice, DefaultSheet.TotalPrice + 33);
    EXPECT_EQ(s.OffensivePoint, DefaultSheet.OffensivePoint + 44);
    EXPECT_EQ(s.ArmSideWeight, DefaultSheet.ArmSideWeight + 10); // the extension loads the arm side
    EXPECT_EQ(s.LegsLoad, DefaultSheet.LegsLoad + 11);
    // Attack adds 44, but the extra weight works against it: 5888 instead of 5877 lowers the
    // thrust ratio from 1668 to 1664, so the change in rising ability is taken in.
    EXPECT_EQ(s.Overall, DefaultSheet.Overall + 44 + (s.RisingAbility - DefaultSheet.RisingAbility));
}

TEST(EvaluateSpecSheet, FieldsOutsideTheFormulasAreNotRead) {
    // The generator produces energy: a drain in its contribution counts nowhere;
    // likewise attack on the head, legs or internal parts, and armour off the frame.
    TAssembly a = HandBuiltDefault();
    a.Slot(S::Generator).Contribution.EpDrain = 5;
    // Inside and Extension are not in this list because their attack does count, as the test
    // before shows.
    for (S slot : {S::Head, S::Legs, S::Booster, S::Fcs, S::Generator, S::Radiator}) {
        a.Slot(slot).Contribution.Attack = 7;
    }
    a.Slot(S::Booster).Contribution.Ap = 9;
    a.Slot(S::Booster).Contribution.Cooling = 11;
    EXPECT_EQ(EvaluateSpecSheet(a), DefaultSheet);
}

} // namespace
} // namespace klaverin::test
