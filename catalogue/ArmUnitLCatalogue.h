#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// Left-hand blades, throwing and flame weapons, then shields; the last row leaves the hand empty.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 13> ArmUnitLCatalogue{{
    {"ＬＢ－Ｅ１１０／Ｌ", "軽く振りやすい標準型の光刃", {.Weight = 122, .EpDrain = 26, .Price = 11000, .Attack = 782}},
    {"ＬＢ－Ｅ１４０／ＬＭ", "刃を長く伸ばした改良型の光刃", {.Weight = 186, .EpDrain = 42, .Price = 18600, .Attack = 1050}},
    {"ＬＢ－Ｅ１８０／ＬＸ", "出力を高め切れ味を増した光刃", {.Weight = 248, .EpDrain = 64, .Price = 27400, .Attack = 1380}},
    {"ＬＢ－Ｓ２２０／ＨＶ", "重い実体刃で装甲を断ち切る大剣", {.Weight = 310, .EpDrain = 82, .Price = 39800, .Attack = 1720}},
    {"ＬＢ－Ｅ３００／ＫＩＮＧ", "巨大な光の刃を生む最強の近接兵器", {.Weight = 502, .EpDrain = 100, .Price = 55200, .Attack = 2100}},
    {"ＬＴ－Ｋ０２０／ＤＡＲＴ", "投げて使う小型の投てき用短剣", {.Weight = 214, .EpDrain = 12, .Price = 16300, .Attack = 460}},
    {"ＬＦ－Ｆ０４０／ＢＵＲＮ", "至近の敵を包み込む火炎放射器", {.Weight = 278, .EpDrain = 20, .Price = 23900, .Attack = 640}},
    {"ＬＦ－Ｆ０６０／ＮＡＰ", "燃え続ける油を浴びせる高価な焼夷器", {.Weight = 355, .EpDrain = 8, .Price = 54200, .Attack = 235}},
    {"ＬＳ－Ｐ０１０／ＢＵＣ", "軽く扱いやすい実体式の小型円形盾", {.Weight = 133, .EpDrain = 18, .Price = 11500, .Attack = 0}},
    {"ＬＳ－Ｐ０２０／ＷＡＬ", "厚みを増した実体式の大型盾", {.Weight = 204, .EpDrain = 46, .Price = 17800, .Attack = 0}},
    {"ＬＳ－Ｅ０３０／ＦＩＥ", "電力で光の膜を張る光学防壁の盾", {.Weight = 276, .EpDrain = 88, .Price = 26500, .Attack = 0}},
    {"ＬＳ－Ｅ０５０／ＦＯＲＴ", "広い範囲を覆う大型の光学防壁盾", {.Weight = 350, .EpDrain = 129, .Price = 35000, .Attack = 0}},
    {"装備解除", "", {}},
}};
// clang-format on
static_assert(IsCatalogueOf(ArmUnitLCatalogue, TSlotKind::ArmUnitL));

} // namespace klaverin
