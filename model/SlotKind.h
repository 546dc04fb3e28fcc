#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace klaverin {

// Declaration order is also the order in which the reset selects the slots.
enum class TSlotKind : std::uint8_t {
    Head,
    Core,
    Arms,
    Legs,
    Radiator,
    Fcs,
    Generator,
    Booster,
    Inside,
    Extension,
    BackUnitR,
    BackUnitL,
    ArmUnitR,
    ArmUnitL,
};

inline constexpr std::size_t SlotCount = 14;

constexpr std::size_t Index(TSlotKind slot) noexcept {
    return static_cast<std::size_t>(slot);
}

inline constexpr std::array<TSlotKind, SlotCount> AllSlots{
    TSlotKind::Head,     TSlotKind::Core,      TSlotKind::Arms,      TSlotKind::Legs,
    TSlotKind::Radiator, TSlotKind::Fcs,       TSlotKind::Generator, TSlotKind::Booster,
    TSlotKind::Inside,   TSlotKind::Extension, TSlotKind::BackUnitR, TSlotKind::BackUnitL,
    TSlotKind::ArmUnitR, TSlotKind::ArmUnitL,
};

inline constexpr std::int32_t NoRow = -1;

// What the rest of the program needs to know about a slot besides its rows.
struct TSlotInfo {
    std::string_view Caption;          // shown beside the slot's list
    std::string_view ListName;         // objectName of the slot's list
    std::string_view DescriptionLabel; // objectName of the slot's description label
    std::int32_t Rows;
    std::int32_t UnequipRow; // NoRow for the slots that always hold a part
    std::int32_t DefaultRow;
};

inline constexpr std::array<TSlotInfo, SlotCount> SlotTable{{
    {"ＨＥＡＤ", "ComboBox1", "Label55", 12, NoRow, 0},
    {"ＣＯＲＥ", "ComboBox2", "Label56", 6, NoRow, 0},
    {"ＡＲＭＳ", "ComboBox3", "Label57", 22, NoRow, 0},
    {"ＲＥＧＳ", "ComboBox4", "Label58", 34, NoRow, 0},
    {"ＲＡＤＩＡＴＯＲ", "ComboBox5", "Label62", 7, NoRow, 0},
    {"ＦＣＳ", "ComboBox6", "Label60", 10, NoRow, 0},
    {"ＧＥＮＥＲＡＴＯＲ", "ComboBox7", "Label61", 7, NoRow, 0},
    {"ＢＯＯＳＴＥＲ", "ComboBox8", "Label59", 8, 7, 0},
    {"ＩＮＳＩＤＥ", "ComboBox9", "Label63", 13, 12, 12},
    {"ＥＸＴＥＮＳＩＯＮ", "ComboBox10", "Label64", 18, 17, 17},
    {"ＢＡＣＫ　ＵＮＩＴ　Ｒ", "ComboBox11", "Label65", 41, 40, 0},
    {"ＢＡＣＫ　ＵＮＩＴ　Ｌ", "ComboBox12", "Label66", 41, 40, 28},
    {"ＡＲＭ　ＵＮＩＴ　Ｒ", "ComboBox13", "Label67", 29, 28, 0},
    {"ＡＲＭ　ＵＮＩＴ　Ｌ", "ComboBox14", "Label68", 13, 12, 0},
}};

constexpr const TSlotInfo& InfoOf(TSlotKind slot) noexcept {
    return SlotTable[Index(slot)];
}

constexpr bool IsRowOf(TSlotKind slot, std::int32_t row) noexcept {
    return row >= 0 && row < InfoOf(slot).Rows;
}

} // namespace klaverin
