#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// Right-hand weapons; the last row leaves the hand empty.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 29> ArmUnitRCatalogue{{
    {"ＲＷ－Ｒ１０／Ａ", "扱いやすい標準型の小口径ライフル", {.Weight = 405, .EpDrain = 6, .Price = 11100, .Attack = 215}},
    {"ＲＷ－Ｒ１４／Ｂ", "弾速を高めた改良型の小口径ライフル", {.Weight = 462, .EpDrain = 9, .Price = 16800, .Attack = 320}},
    {"ＲＷ－Ｒ２１／ＭＫ", "威力を上げた中口径の実弾ライフル", {.Weight = 520, .EpDrain = 12, .Price = 21500, .Attack = 410}},
    {"ＲＷ－Ｍ０５／Ｃ", "軽く連射に優れた小型の機関銃", {.Weight = 338, .EpDrain = 5, .Price = 13200, .Attack = 140}},
    {"ＲＷ－Ｍ１２／ＤＸ", "大容量の弾倉を備えた重機関銃", {.Weight = 610, .EpDrain = 14, .Price = 19400, .Attack = 290}},
    {"ＲＷ－Ｈ０２／Ｐ", "非常時の自衛用に携える最小の拳銃", {.Weight = 370, .EpDrain = 4, .Price = 15000, .Attack = 85}},
    {"ＲＷ－Ｈ０４／Ｐ２", "三連射が可能な自衛用の拳銃", {.Weight = 288, .EpDrain = 7, .Price = 17600, .Attack = 180}},
    {"ＲＷ－Ｓ０８／ＳＧ", "近距離で威力を発揮する散弾銃", {.Weight = 690, .EpDrain = 22, .Price = 26400, .Attack = 560}},
    {"ＲＷ－Ｓ１６／ＳＧＸ", "散布範囲を広げた大型の散弾銃", {.Weight = 845, .EpDrain = 28, .Price = 31900, .Attack = 720}},
    {"ＲＷ－Ｂ２０／ＫＯ", "一撃の重さを誇る肩撃ち式の無反動砲", {.Weight = 930, .EpDrain = 34, .Price = 38600, .Attack = 980}},
    {"ＲＷ－Ｇ３０／ＴＲ", "曲射で敵を狙う手持ちのグレネード砲", {.Weight = 1180, .EpDrain = 46, .Price = 47200, .Attack = 1340}},
    {"ＲＷ－Ｂ４２／ＫＯＨ", "装甲目標を砕く大口径の無反動砲", {.Weight = 1290, .EpDrain = 52, .Price = 63500, .Attack = 1820}},
    {"ＲＷ－Ｌ１０／ＩＲ", "低消費で扱える入門用の光線銃", {.Weight = 455, .EpDrain = 168, .Price = 29800, .Attack = 480}},
    {"ＲＷ－Ｌ１８／ＩＲ２", "射程を伸ばした改良型の光線銃", {.Weight = 512, .EpDrain = 214, .Price = 36400, .Attack = 690}},
    {"ＲＷ－Ｌ２６／ＩＲＸ", "威力と射程を高めた上位型の光線銃", {.Weight = 604, .EpDrain = 262, .Price = 44800, .Attack = 860}},
    {"ＲＷ－Ｐ０６／ＦＬ", "小さな光弾を連射する軽量の光弾銃", {.Weight = 388, .EpDrain = 136, .Price = 33600, .Attack = 372}},
    {"ＲＷ－Ｐ１４／ＦＬＸ", "光弾を高速で撃ち出す大型の光弾銃", {.Weight = 720, .EpDrain = 318, .Price = 57900, .Attack = 1120}},
    {"ＲＷ－Ｐ２２／ＨＥＡＴ", "高温の光弾で装甲を焼く熱線銃", {.Weight = 812, .EpDrain = 366, .Price = 69200, .Attack = 1480}},
    {"ＲＷ－Ｃ５０／ＴＯＲ", "反動の大きい単発式の重砲身銃", {.Weight = 1062, .EpDrain = 38, .Price = 54000, .Attack = 3100}},
    {"ＲＷ－Ｍ０３／ＭＩＮ", "軽量化を極めた小型の短機関銃", {.Weight = 248, .EpDrain = 11, .Price = 22700, .Attack = 260}},
    {"ＲＷ－Ｃ４４／ＴＯＲ２", "連装砲身を備えた手持ちの重砲", {.Weight = 1346, .EpDrain = 58, .Price = 76800, .Attack = 2240}},
    {"ＲＷ－Ｌ３４／ＢＥＡＭ", "照射時間を延ばした大型の光線砲", {.Weight = 876, .EpDrain = 402, .Price = 82500, .Attack = 1960}},
    {"ＲＷ－Ｐ０２／ＳＴ", "敵の機器を乱す小型の電撃銃", {.Weight = 296, .EpDrain = 92, .Price = 27300, .Attack = 540}},
    {"ＲＷ－Ｌ４０／ＧＩＡ", "巨大な発振器を抱えた重光線砲", {.Weight = 1520, .EpDrain = 422, .Price = 88000, .Attack = 1600}},
    {"ＲＷ－Ｌ４８／ＯＭＥＧＡ", "膨大な電力を費やす最強の光線砲", {.Weight = 999, .EpDrain = 586, .Price = 120000, .Attack = 2520}},
    {"ＲＷ－Ｋ０１／ＬＴ", "一度きりの使い捨て小型ロケット砲", {.Weight = 143, .EpDrain = 8, .Price = 24000, .Attack = 1550}},
    {"ＲＷ－Ｒ３５／ＬＲ", "遠距離射撃に特化した狙撃ライフル", {.Weight = 566, .EpDrain = 18, .Price = 45600, .Attack = 1240}},
    {"ＲＷ－Ｋ０９／ＰＩＥＲ", "徹甲弾を一発だけ撃つ単発式の砲", {.Weight = 376, .EpDrain = 24, .Price = 42300, .Attack = 3100}},
    {"装備解除", "", {}},
}};
// clang-format on
static_assert(IsCatalogueOf(ArmUnitRCatalogue, TSlotKind::ArmUnitR));

} // namespace klaverin
