/*
 * Turns an assembly into its finished sheet of totals, ratings, grade and warnings. One pass over
 * the slots sums weight, price and drain; the remaining fields come from the contributions of
 * single slots, the options and the lookup tables. Later steps read fields already stored in the
 * sheet: the thrust ratio needs the total weight, the overall score needs the ratings, and the
 * grade and warnings need the finished sums, so the statements cannot be reordered freely.
 */
#include "model/EvaluateSpecSheet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/LookupTables.h"

namespace klaverin {
namespace {

using S = TSlotKind;

// A row below 0 or past the end yields a value-initialised element: 0 for a table of numbers, a
// whole row of zeros for a table of rows. CoreMovingTable has 6 entries, so row 6 reads as 0.
template <typename Table> auto LookUp(const Table& table, std::int32_t row) noexcept {
    using Value = typename Table::value_type;
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return Value{};
    return table[static_cast<std::size_t>(row)];
}

// Two bounded lookups in turn. A head row outside the table gives a row of zeros, so the second
// lookup still ends in 0. In RadarTable, head row 1 with level 2 gives 1219.
std::int32_t LevelValue(const THeadLevelTable& table, std::int32_t headRow, std::int32_t level) noexcept {
    const auto row = LookUp(table, headRow);
    return LookUp(row, level);
}

} // namespace

std::int32_t ThrustRatio(std::int32_t thrust, std::int32_t weight) noexcept {
    if (weight <= 0) return 0;
    // Quotient first, then exactly times 1000; rint honours the default mode,
    // round to nearest with ties to even.
    const double ratio = (static_cast<double>(thrust) / static_cast<double>(weight)) * 1000.0;
    // Ties show in exact halves: 1 against 16 gives 62.5 and becomes 62, while 3 against 16 gives
    // 187.5 and becomes 188.
    return static_cast<std::int32_t>(std::rint(ratio));
}

TSpecSheet EvaluateSpecSheet(const TAssembly& a) noexcept {
    // The explicit reference return type makes the names below aliases into the assembly; without
    // it the lambda would return copies.
    const auto& c = [&a](S slot) -> const TContribution& { return a.Slot(slot).Contribution; };
    const TContribution& head = c(S::Head);
    const TContribution& core = c(S::Core);
    const TContribution& arms = c(S::Arms);
    const TContribution& legs = c(S::Legs);
    const TContribution& booster = c(S::Booster);
    const TContribution& generator = c(S::Generator);
    const TContribution& radiator = c(S::Radiator);
    const TContribution& backR = c(S::BackUnitR);
    const TContribution& backL = c(S::BackUnitL);
    const std::int32_t legsRow = a.Slot(S::Legs).SelectedRow;
    const bool boosterUnequipped = a.Slot(S::Booster).SelectedRow == InfoOf(S::Booster).UnequipRow;
    const bool integratedLegs = legsRow >= FirstIntegratedLegsRow;

    std::int32_t allWeight = 0;
    std::int32_t allPrice = 0;
    std::int32_t allDrain = 0;
    for (const TSlotState& slot : a.Slots) {
        allWeight += slot.Contribution.Weight;
        allPrice += slot.Contribution.Price;
        allDrain += slot.Contribution.EpDrain;
    }

    TSpecSheet s;
    s.TotalAp = head.Ap + core.Ap + arms.Ap + legs.Ap;
    s.TotalWeight = allWeight;
    // Every slot but the generator drains.
    s.TotalEpDrain = allDrain - generator.EpDrain;
    s.SurplusEp = generator.EpOutput - s.TotalEpDrain;
    s.TotalPrice = allPrice;
    for (std::int32_t price : a.Options.OptionPrice) s.TotalPrice += price;
    s.OffensivePoint = core.Attack + c(S::Inside).Attack + c(S::Extension).Attack + backR.Attack +
                       backL.Attack + c(S::ArmUnitR).Attack + c(S::ArmUnitL).Attack + arms.Attack;
    s.DefShell = head.ShellDefense + core.ShellDefense + arms.ShellDefense + legs.ShellDefense;
    s.DefEnergy = head.EnergyDefense + core.EnergyDefense + arms.EnergyDefense + legs.EnergyDefense;
    s.DefensivePoint = s.DefShell + s.DefEnergy;
    s.TotalStability = legs.Stability + a.Options.StabilityBonus;
    s.MovingAbility = LookUp(CoreMovingTable, a.Slot(S::Core).SelectedRow) + legs.Moving;
    s.TurningAbility = legs.Turning;
    // Integrated legs are tested first, so an unequipped booster row does not force their rating
    // to 0. Their thrust is still read from the booster slot's contribution, but the legs' rising
    // bonus is left out. In the last branch, thrust 9800, weight 5000 and a bonus of 100 give 1960
    // + 100 = 2060.
    if (integratedLegs) {
        s.RisingAbility = ThrustRatio(booster.Thrust, s.TotalWeight);
    } else if (boosterUnequipped) {
        s.RisingAbility = 0;
    } else {
        s.RisingAbility = ThrustRatio(booster.Thrust, s.TotalWeight) + legs.RisingBonus;
    }
    // An odd sum of the two cooling values loses its half.
    s.CoolingEfficiency = head.Cooling + core.Cooling + arms.Cooling + legs.Cooling +
                          (radiator.CoolingA + radiator.CoolingB) / 2 - generator.Heat;
    s.EpOutput = generator.EpOutput;
    s.ArmSideWeight = arms.Weight + c(S::ArmUnitR).Weight + c(S::ArmUnitL).Weight + c(S::Extension).Weight;
    s.CoreWpLimit = core.CoreWpLimit;
    s.LegsLoad = s.TotalWeight - legs.Weight;
    s.LegsWpLimit = legs.LegsWpLimit;
    // Levels never add up: the higher of the two back units decides.
    const std::int32_t headRow = a.Slot(S::Head).SelectedRow;
    // The maximum is taken over levels, not table values. With head row 0, levels 1 and 2 together
    // read column 2, which is 1260, although level 1 alone would give 1400.
    s.RadarAbility = LevelValue(RadarTable, headRow, std::max(backR.RadarLevel, backL.RadarLevel));
    s.SensorAbility = LevelValue(SensorTable, headRow, std::max(backR.SensorLevel, backL.SensorLevel));
    s.FcsPerformance = c(S::Fcs).FcsPerformance;
    // Shell and energy defence are already inside DefensivePoint, so adding them here would count
    // them twice. Armour points, weight, price and energy stay out of the score.
    s.Overall = s.OffensivePoint + s.DefensivePoint + s.TotalStability + s.MovingAbility + s.TurningAbility +
                s.RisingAbility + s.CoolingEfficiency + s.RadarAbility + s.SensorAbility + s.FcsPerformance;
    // The comparison is strict: 11111 is still graded poor, 11112 is good.
    s.Grade = s.Overall > GoodGradeAbove ? GoodGrade : PoorGrade;
    // Like the rising ability, this lets integrated legs go without a booster.
    s.Warnings[static_cast<std::size_t>(TWarning::Incomplete)] = boosterUnequipped && !integratedLegs;
    // A load exactly at the limit raises no warning; the two checks below are strict in the same
    // way.
    s.Warnings[static_cast<std::size_t>(TWarning::Overweight)] = s.LegsLoad > s.LegsWpLimit;
    s.Warnings[static_cast<std::size_t>(TWarning::ArmOverweight)] = s.ArmSideWeight > s.CoreWpLimit;
    s.Warnings[static_cast<std::size_t>(TWarning::EnergyShortage)] = s.TotalEpDrain > s.EpOutput;
    return s;
}

} // namespace klaverin
