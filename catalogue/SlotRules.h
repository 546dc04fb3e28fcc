#pragma once

#include <cstdint>

#include "model/Assembly.h"

// The cross-slot rules, run by SelectPart for a valid row before the row is copied.
namespace klaverin::rules {

inline constexpr std::int32_t FirstWeaponArmsRow = 13;
inline constexpr std::int32_t FirstTwoSlotBackRow = 33;
inline constexpr std::int32_t LastTwoSlotBackRow = 39;

constexpr bool IsTwoSlotBackRow(std::int32_t row) noexcept {
    return row >= FirstTwoSlotBackRow && row <= LastTwoSlotBackRow;
}

// Arms with built-in weapons take both arm-unit slots; other arms give the lists back.
void ApplyArmsRule(TAssembly& assembly, std::int32_t row) noexcept;

// Legs with integrated propulsion take the booster slot; other legs give it back, empty.
void ApplyLegsRule(TAssembly& assembly, std::int32_t row) noexcept;

// A two-slot back unit fills both back slots; ending one leaves the other unequipped.
void ApplyBackUnitRule(TAssembly& assembly, TSlotKind slot, std::int32_t row) noexcept;

// Sets a slot to its unequip row with every number of its field set 0 and no text.
void Unequip(TAssembly& assembly, TSlotKind slot) noexcept;

} // namespace klaverin::rules
