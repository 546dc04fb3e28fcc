/*
 * Turns the tab-separated text of a default sheet into a TShownState. The first field of each line
 * picks the map it fills, and the number of fields is checked before they are used. DefaultState
 * keeps the result for the built-in text.
 */
#include "tests/shown/ShownState.h"

#include "tests/shown/Embedded.h"
#include "tests/shown/Tsv.h"

namespace klaverin::test {
namespace {

bool OnOff(const tsv::TLine& line, std::size_t field) {
    const std::string& state = line.Fields[field];
    if (state != "on" && state != "off") line.Fail("'" + state + "' is neither on nor off");
    return state == "on";
}

template <class TMap, class TKey, class TValue>
void Once(const tsv::TLine& line, TMap& map, const TKey& key, TValue value) {
    // emplace leaves an existing entry as it is and reports false, so a repeated key is an error
    // instead of being silently dropped. Field 1 is the key in each kind of line.
    if (!map.emplace(key, std::move(value)).second) line.Fail("'" + line.Fields[1] + "' is given twice");
}

} // namespace

TShownState ReadShownState(std::string_view text) {
    TShownState state;
    for (const tsv::TLine& line : tsv::LinesOf("DefaultSheet.tsv", text)) {
        const std::string& kind = line.Fields[0];
        if (kind == "value") {
            line.Expect(2, 2);
            Once(line, state.Values, line.Fields[1], line.Fields[2]);
        } else if (kind == "slot") {
            line.Expect(3, 4);
            // The format has no column for whether the list is shown, so it is taken as shown.
            // Expect does not count the kind, so a description makes five fields in all.
            Once(line, state.Slots, line.Fields[1],
                 TShownSlot{line.Integer(2), true, line.Fields[3],
                            line.Fields.size() > 4 ? line.Fields[4] : ""});
        } else if (kind == "box") {
            line.Expect(2, 2);
            Once(line, state.Boxes, line.Integer(1), OnOff(line, 2));
        } else if (kind == "warning") {
            line.Expect(2, 2);
            Once(line, state.Warnings, line.Fields[1], OnOff(line, 2));
        } else {
            line.Fail("no kind of line '" + kind + "'");
        }
    }
    return state;
}

const TShownState& DefaultState() {
    static const TShownState state = ReadShownState(DefaultSheetText());
    return state;
}

} // namespace klaverin::test
