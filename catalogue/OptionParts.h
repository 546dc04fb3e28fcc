#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Assembly.h"
#include "model/SpecSheet.h"

namespace klaverin {

struct TOptionPart {
    int Box; // the window's check box number
    std::string_view Caption;
    std::int32_t Price;          // added to the price while ticked
    std::int32_t StabilityBonus; // added to the stability while ticked
};

// CheckBox5 to CheckBox19 in numeric order, then the exclusive CheckBox20.
inline constexpr std::array<TOptionPart, OptionBoxCount> OptionParts{{
    {5, "ＯＰ－ＡＲＭＡＴ", 24000, 0},
    {6, "ＯＰ－ＳＨＥＬＬ", 28000, 0},
    {7, "ＯＰ－ＢＡＬＡＮＣ", 23000, 1500},
    {8, "ＯＰ－ＥＤＥＦ", 21000, 0},
    {9, "ＯＰ－ＣＯＯＬ", 19000, 0},
    {10, "ＯＰ－ＲＥＬＯＡＤ", 26000, 0},
    {11, "ＯＰ－ＳＩＧＨＴ", 24000, 0},
    {12, "ＯＰ－ＬＯＣＫ", 30000, 0},
    {13, "ＯＰ－ＥＧＡＩＮ", 41000, 0},
    {14, "ＯＰ－ＡＭＭＯ", 38000, 0},
    {15, "ＯＰ－ＥＣＭ", 74000, 0},
    {16, "ＯＰ－ＤＡＳＨ１", 45000, 0},
    {17, "ＯＰ－ＤＡＳＨ２", 45000, 0},
    {18, "ＯＰ－ＤＡＳＨ３", 45000, 0},
    {19, "ＯＰ－ＰＲＩＭＥ", 10000, 0},
    {20, "ＯＰ－ＬＩＭＩＴＥＲ", 0, 0},
}};

constexpr const TOptionPart& OptionPartOf(int box) noexcept {
    return OptionParts[static_cast<std::size_t>(box - FirstOrdinaryBox)];
}

// The player ticked or unticked a box. Leaves every option number derived from the
// ticks, and the exclusive box never ticked together with an ordinary one; then
// evaluates. A box number outside 5 to 20 changes nothing.
TSpecSheet SetOption(TAssembly& assembly, int box, bool ticked) noexcept;

} // namespace klaverin
