#pragma once

#include <array>

#include "catalogue/CatalogueCheck.h"
#include "model/PartRow.h"

namespace klaverin {

// The cores; open-back and energy-output types alternate row by row.
// One row a line.
// clang-format off
inline constexpr std::array<TPartRow, 6> CoreCatalogue{{
    {"ＣＢ－ＯＬＴ／Ｓ４０", "機動性と防御を両立した標準型コア", {.Ap = 2820, .Weight = 1105, .EpDrain = 1043, .ShellDefense = 580, .EnergyDefense = 505, .Cooling = 368, .Price = 61000, .Attack = 0, .CoreWpLimit = 3558}, OpenBackCore},
    {"ＣＢ－ＥＺＲ／Ａ１２", "小型軽量で出力機構を持つ攻撃型コア", {.Ap = 2150, .Weight = 788, .EpDrain = 1317, .ShellDefense = 470, .EnergyDefense = 452, .Cooling = 273, .Price = 78000, .Attack = 450, .CoreWpLimit = 3024}, EnergyOutputCore},
    {"ＣＢ－ＯＬＴ／Ｌ２２", "背部機構を強化した高機動型のコア", {.Ap = 2486, .Weight = 934, .EpDrain = 1128, .ShellDefense = 512, .EnergyDefense = 428, .Cooling = 319, .Price = 93400, .Attack = 0, .CoreWpLimit = 3287}, OpenBackCore},
    {"ＣＢ－ＥＺＲ／Ｍ３５", "安価で扱いやすい出力機構付きのコア", {.Ap = 2694, .Weight = 1196, .EpDrain = 1553, .ShellDefense = 556, .EnergyDefense = 487, .Cooling = 341, .Price = 67500, .Attack = 123, .CoreWpLimit = 3442}, EnergyOutputCore},
    {"ＣＢ－ＯＬＴ／Ｈ９０", "最高の装甲と冷却を誇る重量級コア", {.Ap = 3166, .Weight = 1502, .EpDrain = 879, .ShellDefense = 664, .EnergyDefense = 610, .Cooling = 733, .Price = 139000, .Attack = 0, .CoreWpLimit = 4077}, OpenBackCore},
    {"ＣＢ－ＥＺＲ／Ｘ８８Ｗ", "強力な出力機構を持つ重装甲攻撃コア", {.Ap = 3003, .Weight = 1378, .EpDrain = 992, .ShellDefense = 630, .EnergyDefense = 543, .Cooling = 407, .Price = 72000, .Attack = 1450, .CoreWpLimit = 3813}, EnergyOutputCore},
}};
// clang-format on
static_assert(IsCatalogueOf(CoreCatalogue, TSlotKind::Core));

} // namespace klaverin
