#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the window must show for a state of the engine, control by control, as
// ShownWindow.tsv describes it. Plain C++ with neither the toolkit nor the engine, so
// that a client outside the program (on Windows too) can read it.
namespace klaverin::test {

// How a value label writes its value.
enum class TShownForm : std::uint8_t {
    Number,    // 1592
    Bracketed, // （1592）
    Text,      // as the engine has it
};

struct TShownValue {
    std::string Label; // objectName of the value label
    std::string Value; // what it shows: a TSpecSheet field by name, CoreType or Grade
    TShownForm Form = TShownForm::Number;
};

// A row of the ＳＰＥＣ page: a caption with one or two values, or a heading with none.
struct TShownRow {
    std::string Caption; // objectName of the caption label
    std::string Text;    // the caption's text
    std::vector<TShownValue> Values;
    std::string Separator; // objectName of the "／" label between two values
};

struct TShownList {
    std::string Slot; // Head, Core, ... ArmUnitL
    std::string List; // objectName of the list
    std::string CaptionLabel;
    std::string Caption;
    std::string DescriptionLabel; // its line on the パーツ紹介 page
};

struct TShownBox {
    int Box = 0; // CheckBox<Box>
    std::string Caption;
};

struct TShownWarning {
    std::string Warning; // Incomplete, Overweight, ArmOverweight, EnergyShortage
    std::string Label;
    std::string Text;
};

struct TShownTable {
    std::vector<TShownList> Lists;
    std::vector<TShownBox> Boxes;
    std::vector<TShownRow> Rows; // top to bottom
    std::vector<TShownWarning> Warnings;
};

// Reads the table from its text; a line it cannot read, or a control named twice, is a
// std::runtime_error that names the line.
[[nodiscard]] TShownTable ReadShownTable(std::string_view text);

// The table built into the tests (ShownWindow.tsv).
[[nodiscard]] const TShownTable& ShownTable();

} // namespace klaverin::test
