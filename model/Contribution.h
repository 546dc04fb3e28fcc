/*
 * Holds the numbers a part contributes and copies a chosen subset of them from one contribution to
 * another. FieldSetOf gives a slot's subset as a bit mask; CopyFields then walks the field
 * indexes, tests each against the mask and assigns through the member pointer at that index. The
 * enum order, the pointer table and the field count therefore have to change together. All
 * functions are constexpr, so field sets can also be used in a static_assert.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/SlotKind.h"

namespace klaverin {

// What one slot's selected part adds to the sheet; 0 means nothing.
struct TContribution {
    std::int32_t Ap = 0;
    std::int32_t Weight = 0;
    std::int32_t EpDrain = 0;
    std::int32_t ShellDefense = 0;
    std::int32_t EnergyDefense = 0;
    std::int32_t Cooling = 0;
    std::int32_t Price = 0;
    std::int32_t Attack = 0;
    std::int32_t CoreWpLimit = 0;
    std::int32_t LegsWpLimit = 0;
    std::int32_t Moving = 0;
    std::int32_t Turning = 0;
    std::int32_t Stability = 0;
    std::int32_t RisingBonus = 0;
    std::int32_t Thrust = 0;
    std::int32_t FcsPerformance = 0;
    std::int32_t EpOutput = 0;
    std::int32_t Heat = 0;
    std::int32_t CoolingA = 0;
    std::int32_t CoolingB = 0;
    std::int32_t RadarLevel = 0;
    std::int32_t SensorLevel = 0;

    friend constexpr bool operator==(const TContribution&, const TContribution&) = default;
};

// The fields of TContribution, in declaration order, so that code can walk them.
enum class TField : std::uint8_t {
    Ap,
    Weight,
    EpDrain,
    ShellDefense,
    EnergyDefense,
    Cooling,
    Price,
    Attack,
    CoreWpLimit,
    LegsWpLimit,
    Moving,
    Turning,
    Stability,
    RisingBonus,
    Thrust,
    FcsPerformance,
    EpOutput,
    Heat,
    CoolingA,
    CoolingB,
    RadarLevel,
    SensorLevel,
};

// Raising this without adding a pointer below leaves a null member pointer at the end of the
// table; lowering it alone does not compile.
inline constexpr std::size_t FieldCount = 22;

// Entry i must point to the member that TField value i names, for example Thrust at 14. The
// entries share one type, so two swapped lines would still compile but read and write the wrong
// numbers.
inline constexpr std::array<std::int32_t TContribution::*, FieldCount> FieldMembers{
    &TContribution::Ap,
    &TContribution::Weight,
    &TContribution::EpDrain,
    &TContribution::ShellDefense,
    &TContribution::EnergyDefense,
    &TContribution::Cooling,
    &TContribution::Price,
    &TContribution::Attack,
    &TContribution::CoreWpLimit,
    &TContribution::LegsWpLimit,
    &TContribution::Moving,
    &TContribution::Turning,
    &TContribution::Stability,
    &TContribution::RisingBonus,
    &TContribution::Thrust,
    &TContribution::FcsPerformance,
    &TContribution::EpOutput,
    &TContribution::Heat,
    &TContribution::CoolingA,
    &TContribution::CoolingB,
    &TContribution::RadarLevel,
    &TContribution::SensorLevel,
};

// Returns a reference into c, so callers can assign through it. The index is not checked: f must
// be a declared enumerator.
constexpr std::int32_t& FieldOf(TContribution& c, TField f) noexcept {
    return c.*FieldMembers[static_cast<std::size_t>(f)];
}
constexpr std::int32_t FieldOf(const TContribution& c, TField f) noexcept {
    return c.*FieldMembers[static_cast<std::size_t>(f)];
}

// A set of fields as a bit mask, one bit per TField.
class TFieldSet {
public:
    constexpr TFieldSet() noexcept = default;
    constexpr TFieldSet(std::initializer_list<TField> fields) noexcept {
        for (TField f : fields) Bits |= Bit(f);
    }
    [[nodiscard]] constexpr bool Contains(TField f) const noexcept { return (Bits & Bit(f)) != 0; }
    [[nodiscard]] constexpr TFieldSet With(TField f) const noexcept {
        TFieldSet s = *this;
        s.Bits |= Bit(f);
        return s;
    }
    // Works on a copy, so the set it is called on stays unchanged; removing an absent field has no
    // effect.
    [[nodiscard]] constexpr TFieldSet Without(TField f) const noexcept {
        TFieldSet s = *this;
        s.Bits &= ~Bit(f);
        return s;
    }

private:
    // Thrust has value 14, so its bit is 1 << 14 = 16384. The 32-bit mask has room for values 0 to
    // 31.
    static constexpr std::uint32_t Bit(TField f) noexcept {
        return std::uint32_t{1} << static_cast<unsigned>(f);
    }
    std::uint32_t Bits = 0;
};

// The fields each slot's rows write; every other field of its contribution stays 0.
constexpr TFieldSet FieldSetOf(TSlotKind slot) noexcept {
    using F = TField;
    switch (slot) {
    case TSlotKind::Head:
        return {F::Ap, F::Weight, F::EpDrain, F::ShellDefense, F::EnergyDefense, F::Cooling, F::Price};
    case TSlotKind::Core:
        return {F::Ap,      F::Weight, F::EpDrain, F::ShellDefense, F::EnergyDefense,
                F::Cooling, F::Price,  F::Attack,  F::CoreWpLimit};
    case TSlotKind::Arms:
        return {F::Ap,      F::Weight, F::EpDrain, F::ShellDefense, F::EnergyDefense,
                F::Cooling, F::Price,  F::Attack};
    // Thrust is absent because SelectPart stores the thrust of legs with integrated propulsion in
    // the booster slot's contribution.
    case TSlotKind::Legs:
        return {F::Ap,    F::Weight, F::EpDrain, F::ShellDefense, F::EnergyDefense, F::Cooling,
                F::Price, F::Moving, F::Turning, F::Stability,    F::LegsWpLimit,   F::RisingBonus};
    // With Thrust in this set, unequipping the booster also clears a thrust that legs stored
    // there.
    case TSlotKind::Booster: return {F::Weight, F::EpDrain, F::Thrust, F::Price};
    case TSlotKind::Fcs: return {F::Weight, F::EpDrain, F::FcsPerformance, F::Price};
    case TSlotKind::Generator: return {F::Weight, F::EpOutput, F::Heat, F::Price};
    case TSlotKind::Radiator: return {F::Weight, F::EpDrain, F::CoolingA, F::CoolingB, F::Price};
    case TSlotKind::Inside:
    case TSlotKind::Extension:
    case TSlotKind::ArmUnitR:
    case TSlotKind::ArmUnitL: return {F::Weight, F::EpDrain, F::Attack, F::Price};
    case TSlotKind::BackUnitR:
    case TSlotKind::BackUnitL:
        return {F::Weight, F::EpDrain, F::Attack, F::RadarLevel, F::SensorLevel, F::Price};
    }
    // A kind without a case gets the empty set, for which CopyFields writes nothing.
    return {};
}

// Writes the fields of `set` from `from` into `to`, leaving the others as they are.
constexpr void CopyFields(TContribution& to, const TContribution& from, TFieldSet set) noexcept {
    for (std::size_t i = 0; i < FieldCount; ++i) {
        // Values are overwritten, not added, so selecting the same row twice gives the same
        // numbers. Copying from a default TContribution zeroes just the fields in the set, which
        // is how Unequip clears a slot.
        if (set.Contains(static_cast<TField>(i))) to.*FieldMembers[i] = from.*FieldMembers[i];
    }
}

} // namespace klaverin
