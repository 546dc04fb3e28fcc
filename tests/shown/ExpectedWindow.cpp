/*
 * Joins the description of the window with one state to give the text, ticks and names that its
 * controls must have. ExpectedWindow goes through lists, boxes, rows and warnings in turn, each
 * with a TUsed of its own around the matching map of the state. A lookup that finds nothing throws
 * at once, and the check after each loop throws for entries that no lookup asked for, so the two
 * must cover each other exactly.
 */
#include "tests/shown/ExpectedWindow.h"

#include <set>
#include <stdexcept>

namespace klaverin::test {
namespace {

// Looks a part of the state up, and keeps what was looked up: every part of the state
// must be one the description shows, or the state would be compared only in part.
template <class TMap> class TUsed {
public:
    // Keeps only a reference to the map, which must outlive this object.
    TUsed(const TMap& map, std::string what) : Map(map), What(std::move(what)) {}

    const auto& operator[](const typename TMap::key_type& key) {
        const auto found = Map.find(key);
        if (found == Map.end()) throw std::runtime_error("the state gives no " + What + " " + Name(key));
        Looked.insert(key);
        return found->second;
    }
    // Makes sense only after the last lookup; called earlier, it would report entries whose turn
    // had not come.
    void AllLookedUp() const {
        for (const auto& entry : Map)
            if (!Looked.contains(entry.first))
                throw std::runtime_error("the description shows no " + What + " " + Name(entry.first));
    }

private:
    // The keys are strings, except for boxes, which go by number; the overloads let one error
    // message serve both.
    static std::string Name(const std::string& key) { return key; }
    static std::string Name(int key) { return std::to_string(key); }

    const TMap& Map;
    std::string What;
    std::set<typename TMap::key_type> Looked;
};

} // namespace

std::string ShownText(const std::string& value, TShownForm form) {
    return form == TShownForm::Bracketed ? "（" + value + "）" : value;
}

TExpectedWindow ExpectedWindow(const TShownTable& table, const TShownState& state) {
    TExpectedWindow window;
    TUsed slots(state.Slots, "slot");
    for (const TShownList& list : table.Lists) {
        const TShownSlot& slot = slots[list.Slot];
        // The values follow the order of TExpectedList's fields. The last one, the spoken name,
        // falls back to the part when the description is empty, so it is not left blank after the
        // colon.
        window.Lists.push_back(
            {list.List, list.CaptionLabel, list.Caption, slot.Row, slot.Shown, slot.Part,
             list.DescriptionLabel, slot.Description,
             list.Caption + ": " + (slot.Description.empty() ? slot.Part : slot.Description)});
    }
    slots.AllLookedUp();

    TUsed boxes(state.Boxes, "box");
    for (const TShownBox& box : table.Boxes)
        window.Boxes.push_back({"CheckBox" + std::to_string(box.Box), box.Caption, boxes[box.Box]});
    boxes.AllLookedUp();

    TUsed values(state.Values, "value");
    for (const TShownRow& row : table.Rows) {
        // The name starts as the caption's text alone, which is all that a heading, having no
        // values, ever gets.
        TExpectedRow expected{row.Caption, row.Text, {}, {}, row.Separator, row.Text};
        for (const TShownValue& value : row.Values) {
            expected.ValueLabels.push_back(value.Label);
            expected.Values.push_back(ShownText(values[value.Value], value.Form));
            // The value is already in the list here, so a size of 1 means the first one. Values
            // 4892 and 6000 thus add " 4892" and then " ／ 6000".
            expected.Name += (expected.Values.size() == 1 ? " " : " ／ ") + expected.Values.back();
        }
        window.Rows.push_back(std::move(expected));
    }
    values.AllLookedUp();

    TUsed warnings(state.Warnings, "warning");
    for (const TShownWarning& warning : table.Warnings) {
        const bool on = warnings[warning.Warning];
        window.Warnings.push_back({warning.Label, warning.Text, on, warning.Text + (on ? ": on" : ": off")});
    }
    warnings.AllLookedUp();
    return window;
}

std::vector<std::string> TExpectedWindow::SpecLines() const {
    std::vector<std::string> lines;
    for (const TExpectedRow& row : Rows) lines.push_back(row.Name);
    return lines;
}

std::vector<std::string> TExpectedWindow::NamelessLabels() const {
    std::vector<std::string> labels;
    for (const TExpectedRow& row : Rows) {
        // Value labels come before the separator, so a row with two values gives left, right,
        // separator, not the order on the page.
        labels.insert(labels.end(), row.ValueLabels.begin(), row.ValueLabels.end());
        if (!row.SeparatorLabel.empty()) labels.push_back(row.SeparatorLabel);
    }
    return labels;
}

} // namespace klaverin::test
