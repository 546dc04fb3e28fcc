/*
 * Parses the probe's tab-separated output into a TExpected and offers lookups on the result.
 * ReadProbeOutput cuts the text into lines and fields, picks a branch by the first field and
 * replaces object names by texts from a TTexts map, which ShownTexts can build from the shared
 * table. Input it cannot place ends in std::runtime_error, not in a partial state.
 */
#include "tests/uia/EngineState.h"

#include <stdexcept>

#include "tests/shown/ShownTable.h"

namespace klaverin::uia {
namespace {

// Keeps empty fields, so positions stay fixed: "description\tLabel59\t" gives three fields, the
// last one empty.
std::vector<std::string> Split(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = line.find(separator, from);
        fields.emplace_back(
            line.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) return fields;
        from = to + 1;
    }
}

// The lines are views into `text`, which must outlive them. A final line break adds no empty line
// after it, but empty lines in between are kept.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find('\n', from);
        if (to == std::string_view::npos) to = text.size();
        std::string_view line = text.substr(from, to - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        from = to + 1;
    }
    return lines;
}

const std::string& TextOf(const TTexts& texts, const std::string& object) {
    const auto found = texts.find(object);
    if (found == texts.end()) throw std::runtime_error("no text for " + object + " in the form's texts");
    return found->second;
}

// Accepts the text when std::stoi consumes it whole: "7" gives 7, while "7x" stops after one
// character of two and throws.
int RowNumber(const std::string& text, std::string_view line) {
    std::size_t used = 0;
    int row = -1;
    try {
        row = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The empty text needs its own check: there `used` and the size are both 0 and would count as
    // a full match.
    if (used != text.size() || text.empty())
        throw std::runtime_error("the engine probe printed a row that is no number: " + std::string(line));
    return row;
}

} // namespace

// Returns the first row with this caption, or null. The pointer goes into Rows, so it is valid
// until that vector changes or the state is destroyed; the two lookups below work the same way.
const TRow* TExpected::RowOf(std::string_view caption) const {
    for (const TRow& row : Rows)
        if (row.Caption == caption) return &row;
    return nullptr;
}

const TList* TExpected::ListOf(std::string_view caption) const {
    for (const TList& list : Lists)
        if (list.Caption == caption) return &list;
    return nullptr;
}

const TWarningState* TExpected::WarningOf(std::string_view object) const {
    for (const TWarningState& warning : Warnings)
        if (warning.Object == object) return &warning;
    return nullptr;
}

TExpected ReadProbeOutput(std::string_view output, const TTexts& texts) {
    TExpected expected;
    for (const std::string_view line : Lines(output)) {
        if (line.empty()) continue;
        std::vector<std::string> f = Split(line, '\t');
        const std::string kind = f[0];
        // The kind is copied out first and then removed, so the sizes and indexes below count the
        // fields after it. A known kind with too few fields matches no branch and ends as an
        // unknown line.
        f.erase(f.begin());
        if (kind == "list" && f.size() >= 5) {
            // Any word other than "shown" makes the list hidden. The description starts empty and
            // is filled in by a later line.
            expected.Lists.push_back({f[0], f[1], f[2] == "shown", RowNumber(f[3], line), f[4], {}});
        } else if (kind == "description" && f.size() >= 2 && !expected.Lists.empty()) {
            // follows its slot's list line
            expected.Lists.back().Description = f[1];
        } else if (kind == "box" && f.size() >= 3) {
            expected.Boxes.push_back({f[1]});
        } else if (kind == "row" && f.size() >= 2) {
            const std::string& caption = TextOf(texts, f[0]);
            std::string heard = caption + " " + f[1];
            // Values after the first are joined with a slash: a row with 4892 and 6000 reads as
            // the caption, then "4892 ／ 6000".
            for (std::size_t i = 2; i < f.size(); ++i) heard += " ／ " + f[i];
            expected.Rows.push_back({caption, heard});
        } else if (kind == "warning" && f.size() >= 2) {
            expected.Warnings.push_back({f[0], TextOf(texts, f[0]), f[1]});
        } else {
            throw std::runtime_error("the engine probe printed an unknown line: " + std::string(line));
        }
    }
    // Output without a list or without a row is refused, so a probe that printed nothing cannot
    // pass for an empty window. Boxes and warnings may be missing.
    if (expected.Lists.empty() || expected.Rows.empty())
        throw std::runtime_error("the engine probe printed no state");
    return expected;
}

TTexts ShownTexts() {
    const klaverin::test::TShownTable& table = klaverin::test::ShownTable();
    TTexts texts;
    // emplace keeps the entry already there, so if an object name came up twice, the text from the
    // earlier loop would stand.
    for (const klaverin::test::TShownRow& row : table.Rows) texts.emplace(row.Caption, row.Text);
    for (const klaverin::test::TShownList& list : table.Lists) texts.emplace(list.CaptionLabel, list.Caption);
    for (const klaverin::test::TShownWarning& warning : table.Warnings)
        texts.emplace(warning.Label, warning.Text);
    return texts;
}

} // namespace klaverin::uia
