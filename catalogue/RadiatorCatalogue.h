#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// The radiators, each with two cooling circuits.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 7> RadiatorCatalogue{{
    {"ＲＤ－ＣＬＹ／１０", "軽量安価で省電力の標準型冷却器", {.Weight = 125, .EpDrain = 124, .Price = 13700, .CoolingA = 5000, .CoolingB = 5000}},
    {"ＲＤ－ＣＬＹ／１８", "小型軽量の冷却器", {.Weight = 188, .EpDrain = 167, .Price = 19400, .CoolingA = 5840, .CoolingB = 6120}},
    {"ＲＤ－ＷＩＳ／２４", "第一系統を強化した冷却器", {.Weight = 243, .EpDrain = 215, .Price = 26300, .CoolingA = 6702, .CoolingB = 5955}},
    {"ＲＤ－ＷＩＳ／３７Ｄ", "第二系統が極めて強力な冷却器", {.Weight = 376, .EpDrain = 288, .Price = 34500, .CoolingA = 6990, .CoolingB = 10200}},
    {"ＲＤ－ＦＲＮ／４３", "両系統の釣り合った大型冷却器", {.Weight = 431, .EpDrain = 341, .Price = 45200, .CoolingA = 8860, .CoolingB = 8430}},
    {"ＲＤ－ＦＲＮ／５６Ｅ", "電力消費の大きい試作冷却器", {.Weight = 292, .EpDrain = 486, .Price = 56000, .CoolingA = 7700, .CoolingB = 9800}},
    {"ＲＤ－ＧＬＣ／９０", "最高の冷却能力を持つ重量級冷却器", {.Weight = 542, .EpDrain = 376, .Price = 74900, .CoolingA = 11520, .CoolingB = 11300}},
}};
// clang-format on
static_assert(IsCatalogueOf(RadiatorCatalogue, TSlotKind::Radiator));

} // namespace klaverin
