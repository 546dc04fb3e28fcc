#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// Add-on units mounted on the shoulders; their weight also loads the core's arm
// side. The empty row at the end is the slot's default.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 18> ExtensionCatalogue{{
    {"ＥＸＢ－Ｌ１０", "肩部に付ける軽量の補助推進器", {.Weight = 210, .EpDrain = 320, .Price = 28000}},
    {"ＥＸＢ－Ｍ２４", "安価で扱いやすい標準の補助推進器", {.Weight = 166, .EpDrain = 257, .Price = 14500}},
    {"ＥＸＢ－Ｈ３３", "高い推力を得る大型の補助推進器", {.Weight = 245, .EpDrain = 410, .Price = 36500}},
    {"ＥＸＲ－Ｋ５", "索敵範囲を広げる補助レーダー", {.Weight = 188, .EpDrain = 135, .Price = 22700}},
    {"ＥＸＭ－Ｔ２／２", "肩から撃つ二連装の追尾ミサイル", {.Weight = 289, .EpDrain = 184, .Price = 65000, .Attack = 780}},
    {"ＥＸＭ－Ｔ４／４", "四連装の追尾ミサイル・速射重視", {.Weight = 341, .EpDrain = 262, .Price = 88000, .Attack = 780}},
    {"ＥＸＭ－ＸＨ８", "弾頭を強化した高性能の追尾ミサイル", {.Weight = 399, .EpDrain = 447, .Price = 130000, .Attack = 780}},
    {"ＥＸＡ－Ｐ３", "接近する弾を撃ち落とす迎撃装置", {.Weight = 276, .EpDrain = 153, .Price = 31200}},
    {"ＥＸＳ－Ｅ１２", "光学兵器を防ぐ小型の防御膜発生器", {.Weight = 318, .EpDrain = 520, .Price = 57800}},
    {"ＥＸＳ－Ｅ３０", "広く展開する中型の防御膜発生器", {.Weight = 455, .EpDrain = 640, .Price = 76400}},
    {"ＥＸＥ－Ｃ２", "予備の電力を蓄える小型蓄電器", {.Weight = 227, .EpDrain = 188, .Price = 19900}},
    {"ＥＸＬ－Ｍ１", "最も軽い位置標識の発信器", {.Weight = 132, .EpDrain = 97, .Price = 49000}},
    {"ＥＸＳ－Ｅ４５", "出力を高めた防御膜発生器", {.Weight = 372, .EpDrain = 705, .Price = 95500}},
    {"ＥＸＳ－Ｇ９９／Ｘ", "全方位を覆う重量級の防御膜発生器", {.Weight = 602, .EpDrain = 999, .Price = 42000}},
    {"ＥＸＳ－Ｅ６０", "実弾にも効く複合型の防御膜発生器", {.Weight = 512, .EpDrain = 860, .Price = 118000}},
    {"ＥＸＣ－Ｆ７", "冷却材を噴き出す簡易冷却装置", {.Weight = 158, .EpDrain = 114, .Price = 26300}},
    {"ＥＸＡ－Ｐ９", "多数の弾を落とす大型の迎撃装置", {.Weight = 433, .EpDrain = 356, .Price = 61700}},
    {"装備解除", "", {}},
}};
// clang-format on
static_assert(IsCatalogueOf(ExtensionCatalogue, TSlotKind::Extension));

} // namespace klaverin
