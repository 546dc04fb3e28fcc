#pragma once

#include "model/SpecSheet.h"

namespace klaverin::test {

// The sheet of the default assembly, as the player first sees it.
inline constexpr TSpecSheet DefaultSheet{
    .TotalAp = 8320,
    .TotalWeight = 5877,
    .SurplusEp = 1108,
    .TotalPrice = 222400,
    .OffensivePoint = 1777,
    .DefensivePoint = 3082,
    .DefShell = 1592,
    .DefEnergy = 1490,
    .TotalStability = 2007,
    .MovingAbility = 814,
    .TurningAbility = 118,
    .RisingAbility = 1840,
    .CoolingEfficiency = 4251,
    .TotalEpDrain = 4892,
    .EpOutput = 6000,
    .ArmSideWeight = 1755,
    .CoreWpLimit = 3558,
    .LegsLoad = 3989,
    .LegsWpLimit = 4905,
    .RadarAbility = 1400,
    .SensorAbility = 250,
    .FcsPerformance = 1069,
    .Overall = 16608,
    .Grade = GoodGrade,
    .Warnings = {false, false, false, false},
};

} // namespace klaverin::test
