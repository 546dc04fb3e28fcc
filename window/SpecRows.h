#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/SpecSheet.h"

// Which label of the ＳＰＥＣ page shows which result. Plain data, no toolkit: the window
// walks these tables instead of naming every label in code.
namespace klaverin::window {

enum class TValueForm : std::uint8_t {
    Plain,         // 1592
    Parenthesised, // （1592）
};

struct TSpecValue {
    std::string_view Label;        // objectName of the value label
    std::string_view CaptionLabel; // objectName of its row's caption label
    std::int32_t TSpecSheet::*Field;
    TValueForm Form;
};

inline constexpr std::array<TSpecValue, 23> SpecValues{{
    {"Label37", "Label18", &TSpecSheet::TotalAp, TValueForm::Plain},
    {"Label38", "Label19", &TSpecSheet::TotalWeight, TValueForm::Plain},
    {"Label39", "Label20", &TSpecSheet::SurplusEp, TValueForm::Plain},
    {"Label79", "Label71", &TSpecSheet::TotalEpDrain, TValueForm::Plain},
    {"Label76", "Label71", &TSpecSheet::EpOutput, TValueForm::Plain},
    {"Label80", "Label72", &TSpecSheet::ArmSideWeight, TValueForm::Plain},
    {"Label75", "Label72", &TSpecSheet::CoreWpLimit, TValueForm::Plain},
    {"Label81", "Label78", &TSpecSheet::LegsLoad, TValueForm::Plain},
    {"Label77", "Label78", &TSpecSheet::LegsWpLimit, TValueForm::Plain},
    {"Label40", "Label21", &TSpecSheet::TotalPrice, TValueForm::Plain},
    {"Label42", "Label23", &TSpecSheet::OffensivePoint, TValueForm::Plain},
    {"Label43", "Label24", &TSpecSheet::DefensivePoint, TValueForm::Plain},
    {"Label70", "Label69", &TSpecSheet::DefShell, TValueForm::Parenthesised},
    {"Label74", "Label73", &TSpecSheet::DefEnergy, TValueForm::Parenthesised},
    {"Label44", "Label25", &TSpecSheet::TotalStability, TValueForm::Plain},
    {"Label45", "Label27", &TSpecSheet::MovingAbility, TValueForm::Plain},
    {"Label46", "Label28", &TSpecSheet::TurningAbility, TValueForm::Plain},
    {"Label47", "Label29", &TSpecSheet::RisingAbility, TValueForm::Plain},
    {"Label48", "Label30", &TSpecSheet::CoolingEfficiency, TValueForm::Plain},
    {"Label49", "Label34", &TSpecSheet::RadarAbility, TValueForm::Plain},
    {"Label50", "Label33", &TSpecSheet::SensorAbility, TValueForm::Plain},
    {"Label51", "Label32", &TSpecSheet::FcsPerformance, TValueForm::Plain},
    {"Label52", "Label35", &TSpecSheet::Overall, TValueForm::Plain},
}};

// The "／" between a row's two values, by its row's caption label.
struct TRowSeparator {
    std::string_view Label;
    std::string_view CaptionLabel;
};
inline constexpr std::array<TRowSeparator, 3> RowSeparators{{
    {"Label82", "Label71"},
    {"Label83", "Label72"},
    {"Label84", "Label78"},
}};

// The two rows that show texts rather than numbers.
struct TTextRow {
    std::string_view Label;
    std::string_view CaptionLabel;
};
inline constexpr TTextRow CoreTypeRow{"Label41", "Label22"};
inline constexpr TTextRow GradeRow{"Label53", "Label36"};

struct TWarningLabel {
    TWarning Warning;
    std::string_view Label;
};

inline constexpr std::array<TWarningLabel, WarningCount> WarningLabels{{
    {TWarning::Incomplete, "Label14"},
    {TWarning::Overweight, "Label15"},
    {TWarning::ArmOverweight, "Label16"},
    {TWarning::EnergyShortage, "Label17"},
}};

} // namespace klaverin::window
