#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// The back units, shared by both back slots. The slot rule tells the blocks apart by
// row number: one-slot parts up to row 32, two-slot parts from 33 to 39, then "装備解除".
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 41> BackUnitCatalogue{{
    // One-slot weapons.
    {"ＭＬ－０４．ＫＡ", "小型の多連装ミサイル発射機", {.Weight = 245, .EpDrain = 245, .Price = 17500, .Attack = 780}},
    {"ＭＬ－０６．ＫＢ", "誘導性能を高めた小型ミサイル", {.Weight = 312, .EpDrain = 188, .Price = 24800, .Attack = 1240}},
    {"ＭＬ－１０．ＴＲ", "中距離用の垂直発射ミサイル", {.Weight = 398, .EpDrain = 96, .Price = 31200, .Attack = 1580}},
    {"ＭＬ－１６．ＴＲ２", "二発同時に撃てる中型ミサイル", {.Weight = 470, .EpDrain = 132, .Price = 38600, .Attack = 2150}},
    {"ＭＤ－０２／ＶＥ", "軽量で扱いやすい二連装ミサイル", {.Weight = 288, .EpDrain = 64, .Price = 19800, .Attack = 960}},
    {"ＭＬ－２０．ＨＸ", "追尾性能に優れた中型ミサイル", {.Weight = 535, .EpDrain = 210, .Price = 46400, .Attack = 2620}},
    {"ＭＬ－２４．ＨＸ", "弾数を増やした中型ミサイル発射機", {.Weight = 610, .EpDrain = 154, .Price = 52300, .Attack = 3080}},
    {"ＭＶ－３０．ＰＬＸ", "広範囲に散布する多弾頭ミサイル", {.Weight = 702, .EpDrain = 318, .Price = 61700, .Attack = 3560}},
    {"ＧＣ－８８．ＮＯＲ", "汎用の中口径実弾キャノン", {.Weight = 845, .EpDrain = 276, .Price = 70400, .Attack = 4120}},
    {"ＧＣ－１２０．ＨＢ", "装甲貫通力に優れた大口径キャノン", {.Weight = 980, .EpDrain = 412, .Price = 83500, .Attack = 4890}},
    {"ＧＣ－１５５．ＨＢ／Ｓ", "最大級の威力を持つ重キャノン", {.Weight = 1520, .EpDrain = 418, .Price = 109600, .Attack = 6800}},
    {"ＧＣ－１３０．ＤＶ", "連射速度を高めた大口径キャノン", {.Weight = 1185, .EpDrain = 502, .Price = 96800, .Attack = 5340}},
    {"ＧＣ－１４０．ＤＶ２", "長射程と高威力を両立した砲", {.Weight = 1310, .EpDrain = 588, .Price = 114200, .Attack = 5960}},
    {"ＬＣ－０８．ＩＲＩ", "消費の少ない小型レーザー砲", {.Weight = 420, .EpDrain = 640, .Price = 44800, .Attack = 2480}},
    {"ＬＣ－１２．ＩＲＩ", "収束率を高めた中型レーザー砲", {.Weight = 560, .EpDrain = 722, .Price = 58900, .Attack = 3240}},
    {"ＬＣ－２０．ＩＲＩ／Ｘ", "高出力で撃ち出す大型レーザー砲", {.Weight = 735, .EpDrain = 918, .Price = 79300, .Attack = 4470}},
    {"ＰＬ－１０．ＡＺ", "近距離向けの小型プラズマ砲", {.Weight = 380, .EpDrain = 540, .Price = 35700, .Attack = 1860}},
    {"ＰＬ－１８．ＡＺ", "熱量の大きい中型プラズマ砲", {.Weight = 655, .EpDrain = 806, .Price = 68200, .Attack = 3910}},
    {"ＰＬ－２６．ＡＺ／Ｈ", "広い範囲を焼き払うプラズマ砲", {.Weight = 890, .EpDrain = 864, .Price = 92400, .Attack = 5120}},
    {"ＧＬ－９０．ＴＵＢ", "爆風で敵を巻き込む大型グレネード", {.Weight = 1045, .EpDrain = 128, .Price = 74100, .Attack = 4650}},
    {"ＧＬ－６０．ＴＵＢ", "軽量化した中型グレネード砲", {.Weight = 760, .EpDrain = 102, .Price = 49600, .Attack = 2980}},
    {"ＲＰ－３２．ＬＯ", "安価で軽い小型ロケット砲", {.Weight = 195, .EpDrain = 36, .Price = 9800, .Attack = 520}},
    {"ＲＰ－４８．ＬＯ", "弾速を上げた小型ロケット砲", {.Weight = 230, .EpDrain = 48, .Price = 12400, .Attack = 690}},
    {"ＲＰ－６４．ＬＯ／Ｗ", "装弾数の多い中型ロケット砲", {.Weight = 340, .EpDrain = 72, .Price = 21600, .Attack = 1120}},
    {"ＣＧ－２５．ＦＡＮ", "毎秒多数の弾を撃つ背部機関砲", {.Weight = 515, .EpDrain = 84, .Price = 28900, .Attack = 1720}},
    {"ＭＬ－３６．ＯＲＣ／ＶＴ", "多数の目標を同時に狙うミサイル", {.Weight = 1260, .EpDrain = 346, .Price = 101300, .Attack = 5580}},
    // One-slot magazines: no attack of their own.
    {"ＡＭ－０１．ＳＴＤ", "腕部武器の弾数を増やす標準弾倉", {.Weight = 366, .EpDrain = 5}},
    {"ＡＭ－０３．ＥＸＴ", "大容量の予備弾倉を収める弾薬庫", {.Weight = 448, .EpDrain = 18, .Price = 8600}},
    // Radars, one level step per row; radar and sensor level always match.
    {"ＲＤ－Ｌ１．ＥＹ", "索敵範囲の狭い簡易レーダー", {.Weight = 125, .EpDrain = 199, .Price = 12100, .RadarLevel = 1, .SensorLevel = 1}},
    {"ＲＤ－Ｌ２．ＥＹ", "基本的な性能を備えたレーダー", {.Weight = 167, .EpDrain = 266, .Price = 15000, .RadarLevel = 2, .SensorLevel = 2}},
    {"ＲＤ－Ｌ３．ＥＹ", "探知精度を高めた中型レーダー", {.Weight = 223, .EpDrain = 393, .Price = 21000, .RadarLevel = 3, .SensorLevel = 3}},
    {"ＲＤ－Ｌ４．ＥＹ", "広域を探知できる高性能レーダー", {.Weight = 254, .EpDrain = 456, .Price = 28000, .RadarLevel = 4, .SensorLevel = 4}},
    {"ＲＤ－Ｌ５．ＥＹ／Ｗ", "最高性能を誇る大型レーダー", {.Weight = 354, .EpDrain = 542, .Price = 42000, .RadarLevel = 5, .SensorLevel = 5}},
    // Two-slot parts: they occupy both back slots at once.
    {"ＸＭ－４８．ＣＲＹ", "両肩を使う大型ミサイル発射機", {.Weight = 1117, .EpDrain = 386, .Price = 84700, .Attack = 4260}},
    {"ＸＭ－７２．ＣＲＹ／Ｄ", "弾数を重視した大型ミサイル", {.Weight = 1348, .EpDrain = 512, .Price = 96500, .Attack = 3980}},
    {"ＸＭ－１２８．ＳＷＡ／Ｍ", "多数の小型弾を一斉に放つ発射機", {.Weight = 1480, .EpDrain = 545, .Price = 135000, .Attack = 680}},
    {"ＸＬ－３００．ＢＥＡ", "全エネルギーを注ぎ込む大型レーザー", {.Weight = 1292, .EpDrain = 965, .Price = 90000, .Attack = 5820}},
    {"ＸＮ－９０．ＭＮ／Ｌ", "広範囲に機雷をばらまく散布装置", {.Weight = 1556, .EpDrain = 875, .Price = 77700, .Attack = 720}},
    {"ＸＧ－２２０．ＢＬＫ", "両肩で支える超大口径キャノン", {.Weight = 1425, .EpDrain = 248, .Price = 118900, .Attack = 5240}},
    {"ＸＡ－１０．ＤＰ", "弾薬を大量に積む大型コンテナ", {.Weight = 1388, .EpDrain = 24, .Price = 59000}},
    {"装備解除", "", {}},
}};
// clang-format on
static_assert(IsCatalogueOf(BackUnitCatalogue, TSlotKind::BackUnitR));

} // namespace klaverin
