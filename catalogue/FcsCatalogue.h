#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// The fire-control systems.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 10> FcsCatalogue{{
    {"ＦＣ－ＮＩＭ／０１", "安価で扱いやすい標準型照準装置", {.Weight = 14, .EpDrain = 22, .Price = 10000, .FcsPerformance = 1069}},
    {"ＦＣ－ＮＩＭ／０４", "軽量な近距離向け照準装置", {.Weight = 11, .EpDrain = 28, .Price = 18600, .FcsPerformance = 1487}},
    {"ＦＣ－ＬＥＴ／２２", "中距離戦に適した照準装置", {.Weight = 16, .EpDrain = 41, .Price = 34500, .FcsPerformance = 2195}},
    {"ＦＣ－ＮＩＭ／００Ｌ", "最軽量で省電力の簡易照準装置", {.Weight = 8, .EpDrain = 12, .Price = 20400, .FcsPerformance = 865}},
    {"ＦＣ－ＬＥＴ／１５", "省電力と性能を両立した照準装置", {.Weight = 12, .EpDrain = 19, .Price = 26800, .FcsPerformance = 1734}},
    {"ＦＣ－ＤＲＧ／３０Ｗ", "電力を大量に消費する試作照準装置", {.Weight = 21, .EpDrain = 85, .Price = 72000, .FcsPerformance = 1396}},
    {"ＦＣ－ＤＲＧ／９０Ｍ", "最高の照準性能を持つ高級品", {.Weight = 18, .EpDrain = 75, .Price = 88000, .FcsPerformance = 4210}},
    {"ＦＣ－ＡＬＫ／９９", "重く高価だが高性能な照準装置", {.Weight = 22, .EpDrain = 55, .Price = 119000, .FcsPerformance = 3362}},
    {"ＦＣ－ＬＥＴ／５０", "多目標の同時捕捉が可能な照準装置", {.Weight = 19, .EpDrain = 63, .Price = 61200, .FcsPerformance = 2870}},
    {"ＦＣ－ＡＬＫ／４４", "長距離戦向けの照準装置", {.Weight = 15, .EpDrain = 47, .Price = 47300, .FcsPerformance = 2548}},
}};
// clang-format on
static_assert(IsCatalogueOf(FcsCatalogue, TSlotKind::Fcs));

} // namespace klaverin
