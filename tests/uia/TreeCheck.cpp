/*
 * Compares a flat list of window elements with the engine's state and answers with one line per
 * mismatch, so an empty result means agreement. Elements are found by type, name or dotted Id,
 * whose prefixes stand for nesting. TreeDifferences runs the checks shared by both pages, then
 * those of the page in front; StartDifferences holds the ones for a freshly opened window. Labels
 * are rebuilt into text rows from their screen positions, and both entry points judge the ＳＰＥＣ
 * rows by that one reading. Nothing is kept between calls.
 */
#include "tests/uia/TreeCheck.h"

#include <algorithm>
#include <cstdlib>

#include "tests/uia/ControlTypes.h"
#include "tests/uia/FormNames.h"

namespace klaverin::uia {
namespace {

// substr stops at the end of a shorter text, which then compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Labels whose centres lie within this many pixels of each other are on one row.
constexpr int SameRow = 3;

// Lists are looked up by object name, so a wrongly named one is reported as misnamed and not as
// missing. One that is present but should be hidden has its name checked as well.
std::vector<std::string> ListDifferences(const TExpected& expected, const std::vector<TNode>& tree) {
    std::vector<std::string> found;
    for (const TList& want : expected.Lists) {
        const TNode* list = ListNode(tree, want.Object);
        if (want.Shown && !list)
            found.push_back("no list " + want.Object + " (" + want.Caption + ") in the tree");
        if (!want.Shown && list)
            found.push_back("the " + want.Caption + " list is in the tree, the engine has it hidden");
        if (list && list->Name != want.Caption)
            found.push_back("the " + want.Caption + " list is named '" + list->Name +
                            "', not after its slot");
    }
    return found;
}

std::vector<std::string> SpecPageDifferences(const TExpected& expected, const std::vector<TNode>& tree) {
    std::vector<std::string> found;
    for (const TBox& box : expected.Boxes)
        if (!std::any_of(tree.begin(), tree.end(), [&](const TNode& node) {
                return node.Type == ControlCheckBox && node.Name == box.Caption;
            }))
            found.push_back("no check box named " + box.Caption);
    const std::vector<std::string> lines = SpecLines(tree);
    // Compares each line with those before it, so a line read three times is reported twice.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (std::find(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]) !=
            lines.begin() + static_cast<std::ptrdiff_t>(i))
            found.push_back("the ＳＰＥＣ row '" + lines[i] + "' is read more than once");
    // The space after the caption keeps a row from matching another whose caption merely begins
    // the same way.
    for (const TRow& row : expected.Rows) {
        std::string got = "(none)";
        for (const std::string& line : lines)
            if (line == row.Caption || StartsWith(line, row.Caption + " ")) got = line;
        if (got != row.Line)
            found.push_back("ＳＰＥＣ row reads '" + got + "', the engine has '" + row.Line + "'");
    }
    std::vector<std::string> warnings;
    for (const TNode* label : Within(tree, WarningGroup))
        if (label->Type == ControlText) warnings.push_back(label->Name);
    // The state is part of the label's name, so a warning counts only with its exact wording, such
    // as 整備不完全: off.
    for (const TWarningState& warning : expected.Warnings) {
        const std::string want = warning.Text + ": " + warning.State;
        if (std::find(warnings.begin(), warnings.end(), want) == warnings.end())
            found.push_back("warning " + warning.Text + ": no label named '" + want + "'");
    }
    return found;
}

// Description lines are named "<slot>: <description>"; an unequipped slot's line has
// none and is named after the row it shows, 装備解除.
std::vector<std::string> PartsPageDifferences(const TExpected& expected, const std::vector<TNode>& tree) {
    std::vector<std::string> found;
    for (const TList& list : expected.Lists) {
        const std::string want =
            list.Caption + ": " + (list.Description.empty() ? list.Part : list.Description);
        // Gathers every line that starts with the slot's caption, so a missing line shows as []
        // and a doubled one with both names.
        std::vector<std::string> ofSlot;
        for (const TNode& node : tree)
            if (node.Type == ControlText && StartsWith(node.Name, list.Caption + ": "))
                ofSlot.push_back(node.Name);
        if (ofSlot.size() != 1 || ofSlot[0] != want) {
            std::string got;
            for (const std::string& name : ofSlot) got += (got.empty() ? "'" : ", '") + name + "'";
            found.push_back(("the " + list.Caption + " description line reads [")
                                .append(got)
                                .append("], expected '")
                                .append(want)
                                .append("'"));
        }
    }
    return found;
}

} // namespace

std::vector<std::string> TreeDifferences(const TExpected& expected, const std::vector<TNode>& tree,
                                         const TView& view) {
    std::vector<std::string> found = ListDifferences(expected, tree);
    // All focused elements are joined, so a second claim to the focus fails too: "ComboBox1,
    // ComboBox8" is not "ComboBox8".
    if (!view.Focus.empty()) {
        std::string focused;
        for (const TNode& node : tree)
            if (node.Focused) focused += (focused.empty() ? "" : ", ") + node.Object();
        if (focused != view.Focus)
            found.push_back("the keyboard focus is on [" + focused + "], not on " + view.Focus);
    }
    const TNode* tabs = nullptr;
    for (const TNode& node : tree)
        if (node.Type == ControlTab) tabs = &node;
    // The tab bar carries the name of the page in front. Without a bar the pointer is still null,
    // which has to be tested before the name is read.
    if (!tabs || tabs->Name != view.FrontPage)
        found.push_back("the tab bar reads '" + (tabs ? tabs->Name : std::string("(none)")) +
                        "', the front page is " + view.FrontPage);
    // Any front page other than ＳＰＥＣ is judged as the parts page.
    const std::vector<std::string> page = view.FrontPage == SpecPage ? SpecPageDifferences(expected, tree)
                                                                     : PartsPageDifferences(expected, tree);
    found.insert(found.end(), page.begin(), page.end());
    return found;
}

// The table is held against the page and the engine separately, so a finding tells which of the
// two departs from it.
std::vector<std::string> StartDifferences(const TExpected& expected, const std::vector<TNode>& tree,
                                          const std::vector<std::string>& table) {
    std::vector<std::string> found;
    const std::vector<std::string> lines = SpecLines(tree);
    if (lines != table) {
        std::string shown;
        for (const std::string& line : lines) shown += "\n    " + line;
        found.push_back("the ＳＰＥＣ page reads, in screen order:" + shown);
    }
    for (const std::string& line : table) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue; // a heading, no figures
        const TRow* row = expected.RowOf(line.substr(0, space));
        if (!row || row->Line != line)
            found.push_back("the engine's default sheet is not the table's: '" + line + "'");
    }
    std::size_t nameless = 0;
    for (const TNode* label : Within(tree, SpecGroup))
        if (label->Type == ControlText && label->Name.empty()) ++nameless;
    std::size_t figures = 0;
    for (const TRow& row : expected.Rows)
        figures += static_cast<std::size_t>(std::count(row.Line.begin(), row.Line.end(), ' '));
    if (nameless != figures)
        found.push_back(std::to_string(nameless) +
                        " nameless ＳＰＥＣ labels, expected one per figure and \"／\" (" +
                        std::to_string(figures) + ")");
    std::vector<std::string> focused;
    for (const TNode& node : tree)
        if (node.Focused) focused.push_back(node.Object());
    if (!(focused.empty() || focused == std::vector<std::string>{"ComboBox1"}))
        found.push_back("the keyboard focus is claimed by " + std::to_string(focused.size()) +
                        " elements, expected only the ＨＥＡＤ list");
    for (const std::string_view tab : {PartsPage, SpecPage})
        if (!Named(tree, ControlTabItem, tab)) found.push_back("no single tab named " + std::string(tab));
    if (!Named(tree, ControlButton, ResetButton))
        found.push_back("no single button named " + std::string(ResetButton));
    return found;
}

std::vector<std::string> SpecLines(const std::vector<TNode>& tree) {
    struct TCell {
        int Centre;
        int X;
        std::string Name;
    };
    std::vector<TCell> cells;
    for (const TNode* label : Within(tree, SpecGroup))
        if (label->Type == ControlText && !label->Name.empty())
            cells.push_back({label->CentreY(), label->Rect.Left, label->Name});
    // Brings the cells of one row next to each other, which the single pass below relies on.
    // Centres are compared exactly, because "within 3 pixels" is not a consistent order for
    // std::sort.
    std::sort(cells.begin(), cells.end(), [](const TCell& a, const TCell& b) {
        return a.Centre != b.Centre ? a.Centre < b.Centre : a.X < b.X;
    });
    std::vector<std::string> lines;
    std::vector<TCell> current;
    // Closes the current row. It needs its own sort by X, since cells arrive by centre: one at
    // centre 57, X 100 comes before one at centre 58, X 10.
    const auto flush = [&] {
        std::sort(current.begin(), current.end(), [](const TCell& a, const TCell& b) { return a.X < b.X; });
        std::string line;
        for (const TCell& cell : current) line += (line.empty() ? "" : " ") + cell.Name;
        if (!current.empty()) lines.push_back(line);
        current.clear();
    };
    // The distance is taken from the row's topmost label, not from the previous one, so a row
    // cannot creep downward: of the centres 57, 60 and 63, the last is 6 from the first and starts
    // a new row.
    for (const TCell& cell : cells) {
        if (!current.empty() && std::abs(cell.Centre - current.front().Centre) > SameRow) flush();
        current.push_back(cell);
    }
    // No further cell comes to close the last row. With no cells at all this adds nothing.
    flush();
    return lines;
}

// The pointers lead into the tree passed in, so they hold only while that vector lives and is not
// resized.
std::vector<const TNode*> Within(const std::vector<TNode>& tree, std::string_view group) {
    std::vector<const TNode*> inside;
    for (const TNode& g : tree) {
        // The type matters as well as the name, since the tab bar and a tab can also be called
        // ＳＰＥＣ.
        if (g.Type != ControlGroup || g.Name != group || g.Id.empty()) continue;
        // The dot ends the group's own name; without it GroupBox5 would also claim the contents of
        // a GroupBox50.
        for (const TNode& node : tree)
            if (StartsWith(node.Id, g.Id + ".")) inside.push_back(&node);
    }
    return inside;
}

const TNode* Named(const std::vector<TNode>& tree, int type, std::string_view name) {
    const TNode* found = nullptr;
    for (const TNode& node : tree)
        if (node.Type == type && node.Name == name) {
            // Two candidates are answered like none, so a caller never acts on an arbitrary one.
            if (found) return nullptr;
            found = &node;
        }
    return found;
}

// Goes by type and Id alone and leaves the name for ListDifferences to judge.
const TNode* ListNode(const std::vector<TNode>& tree, std::string_view object) {
    for (const TNode& node : tree)
        if (node.Type == ControlComboBox && node.Object() == object) return &node;
    return nullptr;
}

} // namespace klaverin::uia
