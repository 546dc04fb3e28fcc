#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// Built-in units carried inside the core: weapons first, then support gear,
// then the empty row that is also the slot's default.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 13> InsideCatalogue{{
    {"ＩＭ－Ｓ１２", "内蔵式の小型ミサイル発射装置", {.Weight = 313, .EpDrain = 85, .Price = 13400, .Attack = 680}},
    {"ＩＭ－Ｈ４０", "大型弾頭を積む内蔵ミサイル装置", {.Weight = 536, .EpDrain = 190, .Price = 42800, .Attack = 1420}},
    {"ＩＲ－Ｐ２６", "内蔵式ロケット射出筒・連射型", {.Weight = 450, .EpDrain = 160, .Price = 29800, .Attack = 920}},
    {"ＩＲ－Ｇ８８", "重装甲目標向けの大型ロケット筒", {.Weight = 742, .EpDrain = 210, .Price = 38000, .Attack = 680}},
    {"ＩＭＮ－０３", "機体後部から散布する小型機雷", {.Weight = 396, .EpDrain = 285, .Price = 64000, .Attack = 135}},
    {"ＩＭ－ＶＸ７", "垂直発射式の多弾頭ミサイル", {.Weight = 612, .EpDrain = 240, .Price = 71500, .Attack = 1050}},
    {"ＩＤ－Ｃ１", "追尾弾を惑わす簡易デコイ", {.Weight = 101, .EpDrain = 110, .Price = 12700}},
    {"ＩＤ－Ｃ５", "熱源を模した改良型デコイ", {.Weight = 188, .EpDrain = 145, .Price = 23600}},
    {"ＩＪ－Ｆ２", "電波妨害を行う小型装置", {.Weight = 264, .EpDrain = 175, .Price = 31500}},
    {"ＩＪ－Ｆ９ＭＸ", "広域の電波を乱す高出力妨害装置", {.Weight = 425, .EpDrain = 330, .Price = 113000}},
    {"ＩＳ－Ｄ６", "周囲に煙幕を張る散布装置", {.Weight = 347, .EpDrain = 260, .Price = 86000}},
    {"ＩＢ－Ｌ４", "敵の位置を知らせる投下式標識", {.Weight = 219, .EpDrain = 120, .Price = 47300}},
    {"装備解除", "", {}},
}};
// clang-format on
static_assert(IsCatalogueOf(InsideCatalogue, TSlotKind::Inside));

} // namespace klaverin
