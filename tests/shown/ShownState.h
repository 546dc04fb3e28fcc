#pragma once

#include <map>
#include <string>
#include <string_view>

// A state of the engine as the window shows it, by the names ShownWindow.tsv gives its
// parts: what one evaluation and one assembly hold, or what DefaultSheet.tsv says the
// default assembly holds. Plain C++, as ShownTable.h.
namespace klaverin::test {

struct TShownSlot {
    int Row = -1;
    bool Shown = true;       // whether its list is shown
    std::string Part;        // the part of that row
    std::string Description; // empty for a row that has none

    friend bool operator==(const TShownSlot&, const TShownSlot&) = default;
};

struct TShownState {
    std::map<std::string, std::string, std::less<>> Values; // TotalAp → "8320", Grade → "ＧＯＯＤ（T_T）"
    std::map<std::string, TShownSlot, std::less<>> Slots; // Head → its row, part, description
    std::map<int, bool> Boxes;                            // 5 → ticked
    std::map<std::string, bool, std::less<>> Warnings;    // Incomplete → on

    friend bool operator==(const TShownState&, const TShownState&) = default;
};

// Reads a state in DefaultSheet.tsv's form; a line it cannot read is a
// std::runtime_error that names the line.
[[nodiscard]] TShownState ReadShownState(std::string_view text);

// The default assembly (DefaultSheet.tsv, built into the tests).
[[nodiscard]] const TShownState& DefaultState();

} // namespace klaverin::test
