/*
 * Reads the description of the window, line by line, into lists, boxes, rows and warnings, keeping
 * their order in the text. Object names pass through one shared set on the way, so a name used
 * twice is caught even between different kinds of control. ShownTable reads the built-in text on
 * its first call and returns that same table afterwards.
 */
#include "tests/shown/ShownTable.h"

#include <set>

#include "tests/shown/Embedded.h"
#include "tests/shown/Tsv.h"

namespace klaverin::test {
namespace {

TShownForm FormOf(const tsv::TLine& line, std::size_t field) {
    const std::string& form = line.Fields[field];
    if (form == "number") return TShownForm::Number;
    if (form == "bracketed") return TShownForm::Bracketed;
    if (form == "text") return TShownForm::Text;
    line.Fail("no form '" + form + "' (number, bracketed, text)");
}

} // namespace

TShownTable ReadShownTable(std::string_view text) {
    TShownTable table;
    std::set<std::string> named; // every objectName, each used once
    // Gives the name back, so that a control can be checked in the middle of the braces that build
    // its entry.
    const auto once = [&named](const tsv::TLine& line, const std::string& object) {
        if (object.empty() || !named.insert(object).second)
            line.Fail("'" + object + "' is empty or named twice");
        return object;
    };
    const auto name = [&once](const tsv::TLine& line, std::size_t field) {
        return once(line, line.Fields[field]);
    };
    for (const tsv::TLine& line : tsv::LinesOf("ShownWindow.tsv", text)) {
        const std::string& kind = line.Fields[0];
        if (kind == "list") {
            line.Expect(5, 5);
            table.Lists.push_back(
                {line.Fields[1], name(line, 2), name(line, 3), line.Fields[4], name(line, 5)});
        } else if (kind == "box") {
            line.Expect(2, 2);
            table.Boxes.push_back({line.Integer(1), line.Fields[2]});
            // The line gives only a number, so the object name is put together here and claimed
            // like the others: box 20 takes "CheckBox20".
            once(line, "CheckBox" + line.Fields[1]);
        } else if (kind == "row") {
            // Counted with the kind: six fields hold a caption and one label, value and form; four
            // more hold the separator and a second such group. A range from six to ten would let a
            // half-given second value through.
            if (line.Fields.size() != 6 && line.Fields.size() != 10)
                line.Fail("a row has a caption and one value, or two values with a \"／\" between them");
            TShownRow row{
                name(line, 1), line.Fields[2], {{name(line, 3), line.Fields[4], FormOf(line, 5)}}, {}};
            if (line.Fields.size() == 10) {
                row.Separator = name(line, 6);
                row.Values.push_back({name(line, 7), line.Fields[8], FormOf(line, 9)});
            }
            table.Rows.push_back(std::move(row));
        } else if (kind == "heading") {
            line.Expect(2, 2);
            // A heading is a row without values, stored among the rows so that it keeps its place
            // on the page.
            table.Rows.push_back({name(line, 1), line.Fields[2], {}, {}});
        } else if (kind == "warning") {
            line.Expect(3, 3);
            table.Warnings.push_back({line.Fields[1], name(line, 2), line.Fields[3]});
        } else {
            line.Fail("no kind of line '" + kind + "'");
        }
    }
    return table;
}

const TShownTable& ShownTable() {
    static const TShownTable table = ReadShownTable(ShownWindowText());
    return table;
}

} // namespace klaverin::test
