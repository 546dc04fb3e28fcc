#pragma once

#include <string>
#include <vector>

#include "tests/shown/ShownState.h"
#include "tests/shown/ShownTable.h"

// What every control of the window must show for one state, and what a screen reader
// must hear from it: the description (ShownTable.h) filled in with a state
// (ShownState.h). Plain C++, as both of them.
namespace klaverin::test {

struct TExpectedList {
    std::string List;         // objectName
    std::string CaptionLabel; // shown, whether the list is or not
    std::string Caption;      // the caption's text, and the list's name
    int Row = -1;
    bool Shown = true;
    std::string Part;             // the row's text
    std::string DescriptionLabel; // on the パーツ紹介 page
    std::string Description;
    std::string DescriptionName; // "ＨＥＡＤ: <description>", or "ＩＮＳＩＤＥ: 装備解除"
};

struct TExpectedBox {
    std::string Box;     // objectName
    std::string Caption; // its text, and its name
    bool Ticked = false;
};

struct TExpectedRow {
    std::string CaptionLabel;
    std::string Caption;                  // the caption's text
    std::vector<std::string> ValueLabels; // left to right; none for a heading
    std::vector<std::string> Values;      // what each shows
    std::string SeparatorLabel;           // the "／" between two values
    std::string Name;                     // the caption's name: the whole row
};

struct TExpectedWarning {
    std::string Label;
    std::string Text;
    bool On = false;
    std::string Name; // "重量過多: on", for the label and its notice
};

struct TExpectedWindow {
    std::vector<TExpectedList> Lists;
    std::vector<TExpectedBox> Boxes;
    std::vector<TExpectedRow> Rows; // the ＳＰＥＣ page, top to bottom
    std::vector<TExpectedWarning> Warnings;

    // The ＳＰＥＣ page as a reader reads it, top to bottom: every caption's name.
    [[nodiscard]] std::vector<std::string> SpecLines() const;
    // The labels of the ＳＰＥＣ page a reader must not present apart from their row.
    [[nodiscard]] std::vector<std::string> NamelessLabels() const;
};

// Fills the description in with the state; a part of the description that the state
// does not give, or one the description does not know, is a std::runtime_error.
[[nodiscard]] TExpectedWindow ExpectedWindow(const TShownTable& table, const TShownState& state);

// The text a value label shows for a value in that form.
[[nodiscard]] std::string ShownText(const std::string& value, TShownForm form);

} // namespace klaverin::test
