#pragma once

#include <string_view>

#include "model/Contribution.h"

namespace klaverin {

inline constexpr std::string_view UnequipName = "装備解除";

// One catalogue entry. Texts are UTF-8; every one of them encodes in code page 932.
struct TPartRow {
    std::string_view DisplayName;
    std::string_view Description;
    // The row's numbers. Only the slot's field set is copied, except where a slot
    // rule reads more (the thrust of legs with integrated propulsion).
    TContribution Values;
    std::string_view CoreType{}; // core rows only: "ＯＢ" or "ＥＯ"
};

} // namespace klaverin
