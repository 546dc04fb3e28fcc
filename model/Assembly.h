#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/Contribution.h"
#include "model/SlotKind.h"

namespace klaverin {

struct TSlotState {
    std::int32_t SelectedRow = NoRow;
    TContribution Contribution{};
    std::string_view Description{}; // points into constant catalogue data
    bool ListShown = true;

    friend constexpr bool operator==(const TSlotState&, const TSlotState&) = default;
};

// Option boxes are named by their window numbers: CheckBox5 to CheckBox19 are the
// ordinary options, CheckBox20 the exclusive one.
inline constexpr int FirstOrdinaryBox = 5;
inline constexpr int LastOrdinaryBox = 19;
inline constexpr int ExclusiveBox = 20;
inline constexpr std::size_t OrdinaryBoxCount = LastOrdinaryBox - FirstOrdinaryBox + 1;
inline constexpr std::size_t OptionBoxCount = OrdinaryBoxCount + 1;

constexpr bool IsOrdinaryBox(int box) noexcept {
    return box >= FirstOrdinaryBox && box <= LastOrdinaryBox;
}
constexpr bool IsOptionBox(int box) noexcept {
    return IsOrdinaryBox(box) || box == ExclusiveBox;
}

struct TOptionState {
    std::array<bool, OptionBoxCount> Ticked{};                // CheckBox5 .. CheckBox20
    std::array<std::int32_t, OrdinaryBoxCount> OptionPrice{}; // CheckBox5 .. CheckBox19
    std::int32_t StabilityBonus = 0;

    [[nodiscard]] constexpr bool IsTicked(int box) const noexcept {
        return IsOptionBox(box) && Ticked[static_cast<std::size_t>(box - FirstOrdinaryBox)];
    }
    constexpr void SetTicked(int box, bool ticked) noexcept {
        if (IsOptionBox(box)) Ticked[static_cast<std::size_t>(box - FirstOrdinaryBox)] = ticked;
    }

    friend constexpr bool operator==(const TOptionState&, const TOptionState&) = default;
};

// The whole state from which the sheet is computed. Created zeroed: no row selected,
// every number 0, nothing ticked, every list shown, every text empty.
struct TAssembly {
    std::array<TSlotState, SlotCount> Slots{};
    TOptionState Options{};
    std::string_view CoreType{};

    [[nodiscard]] constexpr TSlotState& Slot(TSlotKind kind) noexcept { return Slots[Index(kind)]; }
    [[nodiscard]] constexpr const TSlotState& Slot(TSlotKind kind) const noexcept {
        return Slots[Index(kind)];
    }

    friend constexpr bool operator==(const TAssembly&, const TAssembly&) = default;
};

} // namespace klaverin
