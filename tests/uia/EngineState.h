#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the engine holds after some actions, as klaverin_engine_probe prints it, with
// the form's texts put in for object names: what the window must then show.
namespace klaverin::uia {

// The captions' and warnings' texts by object name (Label14 → 整備不完全).
using TTexts = std::map<std::string, std::string, std::less<>>;

struct TList {
    std::string Object; // ComboBoxN
    std::string Caption;
    bool Shown = true;
    int Row = 0;
    std::string Part;
    std::string Description;
};
// A box's tick is not read: Wine 10 serves no Toggle pattern. Its effect is, in the rows.
struct TBox {
    std::string Caption;
};
struct TRow {
    std::string Caption;
    std::string Line; // as a reader hears it: the caption, then the values
};
struct TWarningState {
    std::string Object; // LabelN
    std::string Text;
    std::string State; // on, off
};

struct TExpected {
    std::vector<TList> Lists;
    std::vector<TBox> Boxes;
    std::vector<TRow> Rows;
    std::vector<TWarningState> Warnings;

    [[nodiscard]] const TRow* RowOf(std::string_view caption) const;
    [[nodiscard]] const TList* ListOf(std::string_view caption) const;
    [[nodiscard]] const TWarningState* WarningOf(std::string_view object) const;
};

// The probe's output read; std::runtime_error for a line it does not know, a text the
// form lacks, or no state at all.
TExpected ReadProbeOutput(std::string_view output, const TTexts& texts);

// The texts the tests' shared description of the window gives the ＳＰＥＣ rows'
// captions, the lists' captions and the warnings, by object name.
TTexts ShownTexts();

} // namespace klaverin::uia
