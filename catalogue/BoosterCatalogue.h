#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// The boosters; the last row leaves the slot empty.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 8> BoosterCatalogue{{
    {"ＢＲ－ＦＬＡ／１０", "推力と重量の釣り合った標準型", {.Weight = 200, .EpDrain = 27, .Price = 11000, .Thrust = 9800}},
    {"ＢＲ－ＦＬＡ／１２Ｌ", "軽量小型の低燃費ブースター", {.Weight = 164, .EpDrain = 31, .Price = 16500, .Thrust = 11200}},
    {"ＢＲ－ＳＶＮ／２０", "中推力で扱いやすい汎用ブースター", {.Weight = 238, .EpDrain = 52, .Price = 27400, .Thrust = 13600}},
    {"ＢＲ－ＳＶＮ／２６", "高推力を得た改良型ブースター", {.Weight = 276, .EpDrain = 64, .Price = 36800, .Thrust = 15900}},
    {"ＢＲ－ＨＲＭ／４０Ｘ", "最大推力を誇る大型ブースター", {.Weight = 355, .EpDrain = 40, .Price = 44000, .Thrust = 19900}},
    {"ＢＲ－ＨＲＭ／３６Ｑ", "高推力だが消費電力が極めて大きい", {.Weight = 300, .EpDrain = 85, .Price = 82800, .Thrust = 18300}},
    {"ＢＲ－ＦＬＡ／０６Ｅ", "推力は低いが極めて安価な簡易型", {.Weight = 177, .EpDrain = 38, .Price = 2900, .Thrust = 7100}},
    {"装備解除", "", {}},
}};
// clang-format on
static_assert(IsCatalogueOf(BoosterCatalogue, TSlotKind::Booster));

} // namespace klaverin
