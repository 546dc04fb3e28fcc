/*
 * Translates between the engine's types and a state keyed by names, in both directions.
 * ShownStateOf writes an assembly and its sheet out as text, rows, ticks and flags; SheetOf reads
 * the numbers, grade and warnings back into a sheet. Both walk the same constant tables, so a
 * number or warning added to a table is written and read alike, and one left out is lost both
 * ways. DefaultSheet is the sheet read from the default state.
 */
#include "tests/shown/EngineState.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalogue/Catalogue.h"
#include "tests/engine/DefaultSheet.h"

namespace klaverin::test {
namespace {

// Ties a name to a pointer to member, so that one table serves for reading a field of any sheet
// and for setting it.
struct TNumber {
    std::string_view Name;
    std::int32_t TSpecSheet::*Field;
};
// Named as TSpecSheet names them, so that a wrong pair shows at a glance.
constexpr std::array<TNumber, 23> Numbers{{
    {"TotalAp", &TSpecSheet::TotalAp},
    {"TotalWeight", &TSpecSheet::TotalWeight},
    {"SurplusEp", &TSpecSheet::SurplusEp},
    {"TotalPrice", &TSpecSheet::TotalPrice},
    {"OffensivePoint", &TSpecSheet::OffensivePoint},
    {"DefensivePoint", &TSpecSheet::DefensivePoint},
    {"DefShell", &TSpecSheet::DefShell},
    {"DefEnergy", &TSpecSheet::DefEnergy},
    {"TotalStability", &TSpecSheet::TotalStability},
    {"MovingAbility", &TSpecSheet::MovingAbility},
    {"TurningAbility", &TSpecSheet::TurningAbility},
    {"RisingAbility", &TSpecSheet::RisingAbility},
    {"CoolingEfficiency", &TSpecSheet::CoolingEfficiency},
    {"TotalEpDrain", &TSpecSheet::TotalEpDrain},
    {"EpOutput", &TSpecSheet::EpOutput},
    {"ArmSideWeight", &TSpecSheet::ArmSideWeight},
    {"CoreWpLimit", &TSpecSheet::CoreWpLimit},
    {"LegsLoad", &TSpecSheet::LegsLoad},
    {"LegsWpLimit", &TSpecSheet::LegsWpLimit},
    {"RadarAbility", &TSpecSheet::RadarAbility},
    {"SensorAbility", &TSpecSheet::SensorAbility},
    {"FcsPerformance", &TSpecSheet::FcsPerformance},
    {"Overall", &TSpecSheet::Overall},
}};

// Searched by name in SlotNamed and walked whole in ShownStateOf, so the names here are the keys
// of a state's Slots.
constexpr std::array<std::pair<std::string_view, TSlotKind>, SlotCount> Slots{{
    {"Head", TSlotKind::Head},
    {"Core", TSlotKind::Core},
    {"Arms", TSlotKind::Arms},
    {"Legs", TSlotKind::Legs},
    {"Radiator", TSlotKind::Radiator},
    {"Fcs", TSlotKind::Fcs},
    {"Generator", TSlotKind::Generator},
    {"Booster", TSlotKind::Booster},
    {"Inside", TSlotKind::Inside},
    {"Extension", TSlotKind::Extension},
    {"BackUnitR", TSlotKind::BackUnitR},
    {"BackUnitL", TSlotKind::BackUnitL},
    {"ArmUnitR", TSlotKind::ArmUnitR},
    {"ArmUnitL", TSlotKind::ArmUnitL},
}};

constexpr std::array<std::pair<std::string_view, TWarning>, WarningCount> Warnings{{
    {"Incomplete", TWarning::Incomplete},
    {"Overweight", TWarning::Overweight},
    {"ArmOverweight", TWarning::ArmOverweight},
    {"EnergyShortage", TWarning::EnergyShortage},
}};

// A std::string is not made from a view implicitly, and a view cannot be joined to a message with
// +, hence this explicit copy.
std::string Text(std::string_view text) {
    return {text.data(), text.size()};
}

// Returns a reference into the state, not a copy: SheetOf hands the grade's text on from it, and a
// temporary would be gone by the time the sheet is used.
const std::string& Value(const TShownState& state, std::string_view name) {
    const auto found = state.Values.find(name);
    if (found == state.Values.end()) throw std::runtime_error("the state gives no value " + Text(name));
    return found->second;
}

} // namespace

// Built before main. DefaultState makes its state on first call, so that state is complete before
// this sheet refers to its grade, and is destroyed after it. An error in the default table is
// thrown during start-up, where nothing can catch it, and ends the program.
const TSpecSheet DefaultSheet = SheetOf(DefaultState());

std::optional<TSlotKind> SlotNamed(std::string_view name) {
    for (const auto& [named, slot] : Slots)
        if (named == name) return slot;
    return std::nullopt;
}

TShownState ShownStateOf(const TAssembly& assembly, const TSpecSheet& sheet) {
    TShownState state;
    for (const TNumber& number : Numbers)
        state.Values.emplace(number.Name, std::to_string(sheet.*number.Field));
    state.Values.emplace("CoreType", Text(assembly.CoreType));
    state.Values.emplace("Grade", Text(sheet.Grade));
    for (const auto& [name, slot] : Slots) {
        const TSlotState& held = assembly.Slot(slot);
        // The row is checked before it is used as an index: an assembly may hold a row that the
        // catalogue lacks, and the part's name is then empty.
        const std::string part =
            IsRowOf(slot, held.SelectedRow)
                ? Text(CatalogueOf(slot)[static_cast<std::size_t>(held.SelectedRow)].DisplayName)
                : std::string();
        state.Slots.emplace(name, TShownSlot{held.SelectedRow, held.ListShown, part, Text(held.Description)});
    }
    // The range includes ExclusiveBox itself, which is the last box.
    for (int box = FirstOrdinaryBox; box <= ExclusiveBox; ++box)
        state.Boxes.emplace(box, assembly.Options.IsTicked(box));
    for (const auto& [name, warning] : Warnings) state.Warnings.emplace(name, sheet.IsOn(warning));
    return state;
}

TSpecSheet SheetOf(const TShownState& state) {
    TSpecSheet sheet;
    for (const TNumber& number : Numbers) {
        const std::string& text = Value(state, number.Name);
        // Receives how many characters std::stoi used. For "12x" that is 2 of 3, so text with
        // something after the number is refused below.
        std::size_t end = 0;
        try {
            sheet.*number.Field = std::stoi(text, &end);
        } catch (const std::exception&) {
            // Text that is no number, or one too large for an int, makes std::stoi throw; with end
            // at 0 it gets the same error below as a half-read number.
            end = 0;
        }
        // Empty text needs its own test, as its size of 0 equals end.
        if (text.empty() || end != text.size())
            throw std::runtime_error(Text(number.Name) + " is not a number: '" + text + "'");
    }
    sheet.Grade = Value(state, "Grade");
    for (const auto& [name, warning] : Warnings) {
        const auto found = state.Warnings.find(name);
        if (found == state.Warnings.end())
            throw std::runtime_error("the state gives no warning " + Text(name));
        // The sheet keeps its warnings by the enum's value, the state by name; the table links the
        // two.
        sheet.Warnings[static_cast<std::size_t>(warning)] = found->second;
    }
    return sheet;
}

} // namespace klaverin::test
