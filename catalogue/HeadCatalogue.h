#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// The heads, in the row order of the radar and sensor tables.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 12> HeadCatalogue{{
    {"ＨＬ－ＴＲＶ／０１０Ａ", "軽量で安価な汎用型の頭部", {.Ap = 780, .Weight = 120, .EpDrain = 350, .ShellDefense = 154, .EnergyDefense = 149, .Cooling = 204, .Price = 15000}},
    {"ＨＬ－ＴＲＶ／０２４Ｓ", "小型レーダーを積んだ軽量頭部", {.Ap = 842, .Weight = 198, .EpDrain = 482, .ShellDefense = 168, .EnergyDefense = 161, .Cooling = 276, .Price = 24600}},
    {"ＨＬ－ＧＯＲ／１１２", "冷却性に優れた中量級の頭部", {.Ap = 905, .Weight = 262, .EpDrain = 298, .ShellDefense = 212, .EnergyDefense = 132, .Cooling = 431, .Price = 19800}},
    {"ＨＬ－ＧＯＲ／２０５Ｐ", "装甲と省電力を両立した頭部", {.Ap = 1000, .Weight = 234, .EpDrain = 216, .ShellDefense = 196, .EnergyDefense = 172, .Cooling = 388, .Price = 22500}},
    {"ＨＬ－ＭＥＮ／０３２Ｌ", "冷却機能を削った簡易レーダー頭部", {.Ap = 735, .Weight = 156, .EpDrain = 418, .ShellDefense = 131, .EnergyDefense = 176, .Cooling = 25, .Price = 17400}},
    {"ＨＬ－ＶＡＳ／４０１Ｈ", "放熱板を備えた重装甲の頭部", {.Ap = 968, .Weight = 311, .EpDrain = 264, .ShellDefense = 231, .EnergyDefense = 189, .Cooling = 505, .Price = 41500}},
    {"ＨＬ－ＭＥＮ／１４８Ｓ", "高感度センサーを備えた索敵頭部", {.Ap = 874, .Weight = 227, .EpDrain = 596, .ShellDefense = 183, .EnergyDefense = 214, .Cooling = 318, .Price = 46900}},
    {"ＨＬ－ＰＩＲ／６６０Ｅ", "対エネルギー防御に特化した高級頭部", {.Ap = 803, .Weight = 209, .EpDrain = 748, .ShellDefense = 149, .EnergyDefense = 232, .Cooling = 167, .Price = 67200}},
    {"ＨＬ－ＴＲＶ／０８８Ｒ", "低出力レーダーを内蔵した軽量型", {.Ap = 758, .Weight = 173, .EpDrain = 537, .ShellDefense = 139, .EnergyDefense = 155, .Cooling = 293, .Price = 28700}},
    {"ＨＬ－ＶＡＳ／９０９ＨＶ", "最も重く実弾に強い重装甲頭部", {.Ap = 956, .Weight = 378, .EpDrain = 711, .ShellDefense = 246, .EnergyDefense = 208, .Cooling = 242, .Price = 33800}},
    {"ＨＬ－ＧＯＲ／３１０Ｒ", "中距離レーダーを持つ中量級頭部", {.Ap = 921, .Weight = 286, .EpDrain = 654, .ShellDefense = 205, .EnergyDefense = 197, .Cooling = 356, .Price = 38400}},
    {"ＨＬ－ＰＩＲ／９９９ＲＤ", "長距離レーダーと高性能センサー搭載", {.Ap = 692, .Weight = 145, .EpDrain = 865, .ShellDefense = 104, .EnergyDefense = 202, .Cooling = 122, .Price = 53200}},
}};
// clang-format on
static_assert(IsCatalogueOf(HeadCatalogue, TSlotKind::Head));

} // namespace klaverin
