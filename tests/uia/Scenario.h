#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/uia/EngineState.h"

// What the UIA test does to the window, step by step, as a player does it with mouse
// and keys, with the same step in the engine probe's words: a table, so that a step is
// added or read in one place.
namespace klaverin::uia {

enum class TGesture : std::uint8_t {
    ClickBox,    // a click on the tick of the box captioned Target
    ClickButton, // a click on the button named Target
    ClickTab,    // a click on the tab named Target
    KeysOnList,  // a click on the list Target (ComboBoxN), Escape, then Keys
    Keys,        // Keys to whatever holds the focus
};

// Something the step's author claims of the engine's state after it, so that a table
// that no longer does what its names say fails on Linux already.
struct TFact {
    enum class TKind : std::uint8_t {
        RowReads,   // the ＳＰＥＣ row of caption Subject reads Value
        ListHidden, // the list of slot Subject is hidden
        WarningIs,  // the warning of label Subject is Value (on, off)
        Announced,  // Value warnings change in this step
    };
    TKind Kind;
    std::string_view Subject;
    std::string_view Value;
};

struct TStep {
    std::string_view Name;
    TGesture Gesture;
    std::string_view Target;
    std::string_view Keys;                 // xdotool key names, space-separated
    std::vector<std::string_view> Actions; // klaverin_engine_probe's words for the same
    std::string_view FrontPage;            // the page in front after it; empty: unchanged
    std::string_view Focus;                // the list that must hold the keyboard focus after it
    std::vector<TFact> Facts;
};

// The steps after the first look at the window, in order; each acts on the state the
// one before left.
const std::vector<TStep>& Scenario();

// Which facts of `step` the engine's states before and after it contradict.
std::vector<std::string> FactDifferences(const TStep& step, const TExpected& before, const TExpected& after);

} // namespace klaverin::uia
