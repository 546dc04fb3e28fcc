#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// The generators; they produce energy and drain none.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 7> GeneratorCatalogue{{
    {"ＧＮ－ＰＵＬ／６０", "出力は低いが発熱の少ない標準型", {.Weight = 300, .Price = 19500, .EpOutput = 6000, .Heat = 1920}},
    {"ＧＮ－ＰＵＬ／６８", "標準型の出力を少し高めた改良型", {.Weight = 327, .Price = 24800, .EpOutput = 6850, .Heat = 2460}},
    {"ＧＮ－ＰＵＬ／７４", "中出力で扱いやすい発電機", {.Weight = 362, .Price = 29600, .EpOutput = 7400, .Heat = 2930}},
    {"ＧＮ－ＳＲＫ／７７Ｌ", "軽量小型だが発熱の多い発電機", {.Weight = 238, .Price = 33000, .EpOutput = 7700, .Heat = 4777}},
    {"ＧＮ－ＳＲＫ／９６", "高出力で発熱を抑えた大型発電機", {.Weight = 415, .Price = 45700, .EpOutput = 9600, .Heat = 3380}},
    {"ＧＮ－ＴＯＲ／Ａ１", "最大出力を誇る重量級の発電機", {.Weight = 450, .Price = 54000, .EpOutput = 10500, .Heat = 3914}},
    {"ＧＮ－ＴＯＲ／Ｂ９", "発熱が極めて大きい高価な発電機", {.Weight = 398, .Price = 66000, .EpOutput = 8900, .Heat = 5200}},
}};
// clang-format on
static_assert(IsCatalogueOf(GeneratorCatalogue, TSlotKind::Generator));

} // namespace klaverin
