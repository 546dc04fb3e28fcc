#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace klaverin::test::tsv {

// One line of a tab-separated table, split into its fields, with where it came from.
struct TLine {
    std::string_view Table; // the file's name, for the error message
    int Number = 0;
    std::vector<std::string> Fields;

    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(std::string(Table) + " line " + std::to_string(Number) + ": " + why);
    }
    // The fields after the kind: between `least` and `most` of them, or an error.
    void Expect(std::size_t least, std::size_t most) const {
        const std::size_t got = Fields.size() - 1;
        if (got < least || got > most)
            Fail(Fields[0] + " takes " + std::to_string(least) +
                 (most == least ? "" : " to " + std::to_string(most)) + " fields, not " +
                 std::to_string(got));
    }
    [[nodiscard]] int Integer(std::size_t field) const {
        const std::string& text = Fields.at(field);
        std::size_t end = 0;
        int value = 0;
        try {
            value = std::stoi(text, &end);
        } catch (const std::exception&) {
            end = 0;
        }
        if (text.empty() || end != text.size()) Fail("not a whole number: '" + text + "'");
        return value;
    }
};

// The table's lines but comments and empty lines. A carriage return before a line's end
// is dropped, so that a copy checked out with Windows line ends reads the same.
inline std::vector<TLine> LinesOf(std::string_view table, std::string_view text) {
    std::vector<TLine> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        TLine split{table, number, {}};
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            split.Fields.emplace_back(line.substr(start, tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        lines.push_back(std::move(split));
    }
    return lines;
}

} // namespace klaverin::test::tsv
