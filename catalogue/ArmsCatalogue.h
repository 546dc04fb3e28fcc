#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// Arms: medium, light and heavy classes, then arms with a built-in weapon (no defence, own attack).
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 22> ArmsCatalogue{{
    {"ＡＭ－１１０／Ｓ", "扱いやすさを重視した中量級の標準腕部", {.Ap = 1670, .Weight = 1228, .EpDrain = 1006, .ShellDefense = 356, .EnergyDefense = 342, .Cooling = 245, .Price = 15500, .Attack = 0}},
    {"ＡＭ－１２６／ＫＶ", "装甲と冷却の均衡が取れた中量級腕部", {.Ap = 1720, .Weight = 1310, .EpDrain = 1120, .ShellDefense = 392, .EnergyDefense = 318, .Cooling = 310, .Price = 21400, .Attack = 0}},
    {"ＡＭ－２０４／ＸＤ", "出力を惜しまず運動性を高めた腕部", {.Ap = 1760, .Weight = 1400, .EpDrain = 1510, .ShellDefense = 410, .EnergyDefense = 366, .Cooling = 388, .Price = 33800, .Attack = 0}},
    {"ＡＭ－３０２／ＢＬ", "軽さを優先し冷却を削った中量級腕部", {.Ap = 1610, .Weight = 1054, .EpDrain = 930, .ShellDefense = 318, .EnergyDefense = 304, .Cooling = 95, .Price = 19600, .Attack = 0}},
    {"ＡＭ－３４８／ＥＲ", "耐熱処理で光学兵器に強い中量級腕部", {.Ap = 1700, .Weight = 1186, .EpDrain = 1088, .ShellDefense = 372, .EnergyDefense = 410, .Cooling = 274, .Price = 36500, .Attack = 0}},
    {"ＡＬ－０７／ＰＴ", "機体を軽く保つための細身の軽量腕部", {.Ap = 1490, .Weight = 714, .EpDrain = 1222, .ShellDefense = 288, .EnergyDefense = 276, .Cooling = 282, .Price = 28000, .Attack = 0}},
    {"ＡＬ－０９／ＶＧ", "消費を抑えた入門向けの軽量腕部", {.Ap = 1530, .Weight = 802, .EpDrain = 890, .ShellDefense = 246, .EnergyDefense = 262, .Cooling = 204, .Price = 24600, .Attack = 0}},
    {"ＡＬ－１２／ＮＸ", "装甲を最低限に絞った省電力の軽量腕部", {.Ap = 1512, .Weight = 766, .EpDrain = 682, .ShellDefense = 201, .EnergyDefense = 194, .Cooling = 150, .Price = 31200, .Attack = 0}},
    {"ＡＬ－１５／ＱＲ－Ｓ", "高級素材で仕上げた高冷却の軽量腕部", {.Ap = 1580, .Weight = 914, .EpDrain = 1050, .ShellDefense = 274, .EnergyDefense = 312, .Cooling = 426, .Price = 56000, .Attack = 0}},
    {"ＡＨ－５０１／Ｇ", "重装甲を安価に実現した重量級腕部", {.Ap = 1860, .Weight = 1612, .EpDrain = 1190, .ShellDefense = 520, .EnergyDefense = 402, .Cooling = 198, .Price = 26800, .Attack = 0}},
    {"ＡＨ－５２０／ＴＣ", "大型放熱板を備えた耐光学重量級腕部", {.Ap = 1880, .Weight = 1744, .EpDrain = 1376, .ShellDefense = 468, .EnergyDefense = 518, .Cooling = 715, .Price = 49500, .Attack = 0}},
    {"ＡＨ－６０６／ＤＢ", "厚い外殻で実弾を防ぐ重量級腕部", {.Ap = 1940, .Weight = 1938, .EpDrain = 1288, .ShellDefense = 602, .EnergyDefense = 446, .Cooling = 232, .Price = 38700, .Attack = 0}},
    {"ＡＨ－６４０／ＭＡＸ", "最も厚い装甲を誇る最重量級の腕部", {.Ap = 1990, .Weight = 2120, .EpDrain = 1415, .ShellDefense = 654, .EnergyDefense = 488, .Cooling = 166, .Price = 42100, .Attack = 0}},
    {"ＡＷ－Ｍ１０／ＲＰ", "小口径の機関銃を内蔵した武装腕部", {.Ap = 690, .Weight = 1180, .EpDrain = 74, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 536, .Price = 48000, .Attack = 200}},
    {"ＡＷ－Ｍ２２／ＬＩ", "速射式の小型散弾銃を内蔵した腕部", {.Ap = 820, .Weight = 730, .EpDrain = 186, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 312, .Price = 52400, .Attack = 640}},
    {"ＡＷ－Ｒ３０／ＤＡ", "連射式の実弾ライフルを内蔵した腕部", {.Ap = 1040, .Weight = 1096, .EpDrain = 298, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 244, .Price = 61800, .Attack = 1180}},
    {"ＡＷ－Ｇ４１／ＨＥ", "グレネード砲を両腕に内蔵した武装腕部", {.Ap = 1210, .Weight = 1372, .EpDrain = 402, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 188, .Price = 70500, .Attack = 1720}},
    {"ＡＷ－Ｌ５０／ＰＲＩ", "高出力の光線砲を内蔵した精鋭向け腕部", {.Ap = 1550, .Weight = 1654, .EpDrain = 356, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 420, .Price = 96300, .Attack = 2260}},
    {"ＡＷ－Ｃ６６／ＢＵＬＬ", "大口径の重砲を内蔵した重武装腕部", {.Ap = 910, .Weight = 1830, .EpDrain = 233, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 98, .Price = 88000, .Attack = 3400}},
    {"ＡＷ－Ｆ１２／ＳＣ", "近距離用の火炎放射器を内蔵した腕部", {.Ap = 980, .Weight = 964, .EpDrain = 142, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 66, .Price = 57200, .Attack = 890}},
    {"ＡＷ－Ｐ７２／ＲＡ", "連続発射の光弾砲を内蔵した武装腕部", {.Ap = 1320, .Weight = 1488, .EpDrain = 518, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 472, .Price = 79900, .Attack = 2740}},
    {"ＡＷ－Ｌ８４／ＳＯＬ", "収束型の光線銃を内蔵した高熱の腕部", {.Ap = 1130, .Weight = 1262, .EpDrain = 611, .ShellDefense = 0, .EnergyDefense = 0, .Cooling = 657, .Price = 84600, .Attack = 1960}},
}};
// clang-format on
static_assert(IsCatalogueOf(ArmsCatalogue, TSlotKind::Arms));

} // namespace klaverin
