#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// Legs in list order: medium, light, heavy, reverse-joint and four-legged types
// that take a booster, then tanks and the fast floating legs, which carry their
// own propulsion in Thrust instead of a RisingBonus.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 34> LegsCatalogue{{
    {"ＴＲＬ－ＭＤ２００", "扱いやすい標準的な中量級の二脚です", {.Ap = 3050, .Weight = 1888, .EpDrain = 1844, .ShellDefense = 502, .EnergyDefense = 494, .Cooling = 354, .Price = 25000, .LegsWpLimit = 4905, .Moving = 280, .Turning = 118, .Stability = 2007, .RisingBonus = 172}},
    {"ＴＲＬ－ＭＤ２１０", "装甲と速度の釣り合いが取れた中量二脚", {.Ap = 3120, .Weight = 2010, .EpDrain = 1920, .ShellDefense = 530, .EnergyDefense = 508, .Cooling = 412, .Price = 31200, .LegsWpLimit = 5080, .Moving = 272, .Turning = 117, .Stability = 2150, .RisingBonus = 168}},
    {"ＢＶＫ－ＭＤ４４／Ｃ", "積載量を重視して設計された中量二脚", {.Ap = 3230, .Weight = 2240, .EpDrain = 2050, .ShellDefense = 548, .EnergyDefense = 470, .Cooling = 380, .Price = 38600, .LegsWpLimit = 5620, .Moving = 256, .Turning = 115, .Stability = 2460, .RisingBonus = 160}},
    {"ＢＶＫ－ＭＤ４８／Ｅ", "対エネルギー防御に優れた中量二脚", {.Ap = 2980, .Weight = 1960, .EpDrain = 2280, .ShellDefense = 486, .EnergyDefense = 666, .Cooling = 455, .Price = 46800, .LegsWpLimit = 4860, .Moving = 291, .Turning = 120, .Stability = 2090, .RisingBonus = 178}},
    {"ＯＲＮ－ＭＤ７１Ｓ", "旋回性能を高めた実戦向けの中量二脚", {.Ap = 2870, .Weight = 1820, .EpDrain = 1990, .ShellDefense = 470, .EnergyDefense = 488, .Cooling = 520, .Price = 42400, .LegsWpLimit = 4620, .Moving = 318, .Turning = 126, .Stability = 1980, .RisingBonus = 183}},
    {"ＯＲＮ－ＭＤ７５Ｘ", "冷却機構を強化した中量級の二脚です", {.Ap = 3150, .Weight = 2120, .EpDrain = 2510, .ShellDefense = 515, .EnergyDefense = 520, .Cooling = 930, .Price = 52300, .LegsWpLimit = 5240, .Moving = 266, .Turning = 116, .Stability = 2280, .RisingBonus = 165}},
    {"ＴＲＬ－ＬＴ１００", "速度を重視した軽量級の二脚です", {.Ap = 2520, .Weight = 1620, .EpDrain = 2020, .ShellDefense = 430, .EnergyDefense = 440, .Cooling = 470, .Price = 29800, .LegsWpLimit = 4180, .Moving = 438, .Turning = 137, .Stability = 1560, .RisingBonus = 198}},
    {"ＢＶＫ－ＬＴ２２／Ｆ", "高い機動力を誇る軽量級の二脚", {.Ap = 2460, .Weight = 1580, .EpDrain = 2190, .ShellDefense = 415, .EnergyDefense = 452, .Cooling = 560, .Price = 48500, .LegsWpLimit = 4050, .Moving = 478, .Turning = 141, .Stability = 1490, .RisingBonus = 206}},
    {"ＯＲＮ－ＬＴ９９ＺＥ", "特殊素材で作られた高価な軽量二脚", {.Ap = 2216, .Weight = 1540, .EpDrain = 2870, .ShellDefense = 402, .EnergyDefense = 470, .Cooling = 720, .Price = 110000, .LegsWpLimit = 4010, .Moving = 465, .Turning = 143, .Stability = 1450, .RisingBonus = 214}},
    {"ＯＲＮ－ＬＴ６０Ｑ", "最軽量を追求した旋回重視の二脚", {.Ap = 2793, .Weight = 1500, .EpDrain = 2346, .ShellDefense = 504, .EnergyDefense = 412, .Cooling = 644, .Price = 35800, .LegsWpLimit = 3989, .Moving = 452, .Turning = 145, .Stability = 1407, .RisingBonus = 187}},
    {"ＴＲＬ－ＨＶ５００", "厚い装甲を持つ重量級の二脚です", {.Ap = 3620, .Weight = 3120, .EpDrain = 2230, .ShellDefense = 690, .EnergyDefense = 590, .Cooling = 410, .Price = 48800, .LegsWpLimit = 6980, .Moving = 190, .Turning = 112, .Stability = 5120, .RisingBonus = 146}},
    {"ＢＶＫ－ＨＶ０８／Ｂ", "安価で頑丈な量産型の重量二脚", {.Ap = 3480, .Weight = 2960, .EpDrain = 2080, .ShellDefense = 660, .EnergyDefense = 540, .Cooling = 300, .Price = 7500, .LegsWpLimit = 6720, .Moving = 176, .Turning = 110, .Stability = 4830, .RisingBonus = 152}},
    {"ＢＶＫ－ＨＶ１６／Ｂ", "上昇力を犠牲に装甲を厚くした重量二脚", {.Ap = 3710, .Weight = 3330, .EpDrain = 2560, .ShellDefense = 722, .EnergyDefense = 602, .Cooling = 440, .Price = 57600, .LegsWpLimit = 7240, .Moving = 162, .Turning = 108, .Stability = 5870, .RisingBonus = 131}},
    {"ＯＲＮ－ＨＶ８８Ｇ", "鈍重だが最も堅牢な重量級の二脚", {.Ap = 3800, .Weight = 3478, .EpDrain = 2410, .ShellDefense = 756, .EnergyDefense = 630, .Cooling = 366, .Price = 64200, .LegsWpLimit = 7501, .Moving = 148, .Turning = 106, .Stability = 6378, .RisingBonus = 150}},
    {"ＴＲＬ－ＲＪ３３０", "跳躍力に優れた逆関節型の脚部", {.Ap = 2760, .Weight = 1980, .EpDrain = 1870, .ShellDefense = 468, .EnergyDefense = 456, .Cooling = 330, .Price = 33400, .LegsWpLimit = 4510, .Moving = 352, .Turning = 130, .Stability = 1860, .RisingBonus = 222}},
    {"ＢＶＫ－ＲＪ４１／Ｄ", "冷却性能を削り軽量化した逆関節脚", {.Ap = 2610, .Weight = 1790, .EpDrain = 1760, .ShellDefense = 448, .EnergyDefense = 430, .Cooling = 150, .Price = 27600, .LegsWpLimit = 4280, .Moving = 376, .Turning = 133, .Stability = 1640, .RisingBonus = 230}},
    {"ＯＲＮ－ＲＪ５２Ｌ", "最高の上昇補正を持つ逆関節型の脚部", {.Ap = 2680, .Weight = 1850, .EpDrain = 2140, .ShellDefense = 455, .EnergyDefense = 445, .Cooling = 280, .Price = 56400, .LegsWpLimit = 4360, .Moving = 368, .Turning = 134, .Stability = 1720, .RisingBonus = 241}},
    {"ＯＲＮ－ＲＪ５７Ｋ", "安定性を改善した逆関節型の脚部", {.Ap = 2890, .Weight = 2130, .EpDrain = 1950, .ShellDefense = 492, .EnergyDefense = 472, .Cooling = 390, .Price = 39200, .LegsWpLimit = 4720, .Moving = 334, .Turning = 128, .Stability = 2620, .RisingBonus = 215}},
    {"ＴＲＬ－ＲＪ３６０", "積載量を増やした逆関節型の脚部", {.Ap = 2940, .Weight = 2260, .EpDrain = 2060, .ShellDefense = 506, .EnergyDefense = 480, .Cooling = 350, .Price = 44800, .LegsWpLimit = 5150, .Moving = 321, .Turning = 126, .Stability = 2410, .RisingBonus = 209}},
    {"ＴＲＬ－ＱＤ７００", "高い安定性を持つ四脚型の脚部です", {.Ap = 3380, .Weight = 2980, .EpDrain = 3120, .ShellDefense = 610, .EnergyDefense = 560, .Cooling = 760, .Price = 51800, .LegsWpLimit = 6250, .Moving = 236, .Turning = 114, .Stability = 7120, .RisingBonus = 158}},
    {"ＢＶＫ－ＱＤ６２／Ｈ", "射撃時の反動に強い四脚型の脚部", {.Ap = 3290, .Weight = 2890, .EpDrain = 3340, .ShellDefense = 596, .EnergyDefense = 548, .Cooling = 820, .Price = 47600, .LegsWpLimit = 6080, .Moving = 244, .Turning = 116, .Stability = 6860, .RisingBonus = 162}},
    {"ＢＶＫ－ＱＤ６６／Ｍ", "積載量と安定性を両立した四脚", {.Ap = 3520, .Weight = 3240, .EpDrain = 3560, .ShellDefense = 640, .EnergyDefense = 578, .Cooling = 900, .Price = 62400, .LegsWpLimit = 6940, .Moving = 228, .Turning = 113, .Stability = 7480, .RisingBonus = 148}},
    {"ＯＲＮ－ＱＤ９１Ｐ", "大型冷却器を積んだ消費の大きい四脚", {.Ap = 3460, .Weight = 3180, .EpDrain = 4010, .ShellDefense = 628, .EnergyDefense = 596, .Cooling = 1633, .Price = 78400, .LegsWpLimit = 6620, .Moving = 232, .Turning = 112, .Stability = 7260, .RisingBonus = 155}},
    {"ＯＲＮ－ＱＤ９４Ｒ", "旋回性能を改良した四脚型の脚部", {.Ap = 3340, .Weight = 3020, .EpDrain = 3280, .ShellDefense = 604, .EnergyDefense = 566, .Cooling = 880, .Price = 58200, .LegsWpLimit = 6180, .Moving = 262, .Turning = 122, .Stability = 6940, .RisingBonus = 170}},
    {"ＴＲＬ－ＴＫ９００", "推進器を内蔵した安価で重い戦車型", {.Ap = 3800, .Weight = 4100, .EpDrain = 978, .ShellDefense = 770, .EnergyDefense = 503, .Cooling = 603, .Price = 15000, .LegsWpLimit = 6880, .Moving = 255, .Turning = 127, .Stability = 8351, .Thrust = 15500}},
    {"ＴＲＬ－ＴＫ９１０", "履帯で走る推進器内蔵の戦車型脚部", {.Ap = 3690, .Weight = 3880, .EpDrain = 1420, .ShellDefense = 744, .EnergyDefense = 560, .Cooling = 640, .Price = 36600, .LegsWpLimit = 7220, .Moving = 268, .Turning = 121, .Stability = 8720, .Thrust = 15900}},
    {"ＢＶＫ－ＴＫ７７／Ｗ", "砲撃戦に向いた推進器内蔵の戦車型", {.Ap = 3760, .Weight = 3960, .EpDrain = 1860, .ShellDefense = 786, .EnergyDefense = 590, .Cooling = 710, .Price = 49800, .LegsWpLimit = 7880, .Moving = 240, .Turning = 115, .Stability = 9460, .Thrust = 15600}},
    {"ＯＲＮ－ＴＫ８０Ｖ", "機動力を高めた推進器内蔵の戦車型", {.Ap = 3580, .Weight = 3560, .EpDrain = 2240, .ShellDefense = 712, .EnergyDefense = 548, .Cooling = 820, .Price = 58800, .LegsWpLimit = 7040, .Moving = 289, .Turning = 124, .Stability = 8140, .Thrust = 16400}},
    {"ＯＲＮ－ＴＫ８５ＶＸ", "最大の装甲と積載量を持つ戦車型脚部", {.Ap = 3843, .Weight = 3620, .EpDrain = 2600, .ShellDefense = 800, .EnergyDefense = 633, .Cooling = 894, .Price = 68000, .LegsWpLimit = 8600, .Moving = 250, .Turning = 117, .Stability = 10430, .Thrust = 15450}},
    {"ＴＲＬ－ＦＳ８００", "浮上して高速で滑走する推進器内蔵脚", {.Ap = 2880, .Weight = 1840, .EpDrain = 2120, .ShellDefense = 402, .EnergyDefense = 420, .Cooling = 760, .Price = 64800, .LegsWpLimit = 4420, .Moving = 548, .Turning = 138, .Stability = 2180, .Thrust = 19200}},
    {"ＢＶＫ－ＦＳ０３／Ｎ", "旋回性能に優れた浮遊型の高速脚部", {.Ap = 2760, .Weight = 1720, .EpDrain = 2280, .ShellDefense = 388, .EnergyDefense = 410, .Cooling = 840, .Price = 72600, .LegsWpLimit = 4160, .Moving = 596, .Turning = 145, .Stability = 1980, .Thrust = 20400}},
    {"ＢＶＫ－ＦＳ０５／Ｎ", "推進器を内蔵した浮遊型の高速脚部", {.Ap = 2950, .Weight = 1890, .EpDrain = 2040, .ShellDefense = 414, .EnergyDefense = 428, .Cooling = 720, .Price = 58400, .LegsWpLimit = 4580, .Moving = 520, .Turning = 136, .Stability = 2410, .Thrust = 18600}},
    {"ＯＲＮ－ＦＳ９９Ｊ", "装甲を捨てて速さを極めた浮遊脚", {.Ap = 3122, .Weight = 1660, .EpDrain = 2364, .ShellDefense = 356, .EnergyDefense = 393, .Cooling = 793, .Price = 87000, .LegsWpLimit = 3944, .Moving = 681, .Turning = 125, .Stability = 2323, .Thrust = 22000}},
    {"ＯＲＮ－ＦＳ９５Ｙ", "安定性を補った浮遊型の高速脚部", {.Ap = 3010, .Weight = 1940, .EpDrain = 2190, .ShellDefense = 420, .EnergyDefense = 436, .Cooling = 780, .Price = 76800, .LegsWpLimit = 4640, .Moving = 612, .Turning = 132, .Stability = 2560, .Thrust = 20800}},
}};
// clang-format on
static_assert(IsCatalogueOf(LegsCatalogue, TSlotKind::Legs, TFieldSet{TField::Thrust}));

} // namespace klaverin
