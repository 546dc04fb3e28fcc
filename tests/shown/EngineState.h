#pragma once

#include <optional>
#include <string_view>

#include "model/Assembly.h"
#include "model/SpecSheet.h"
#include "tests/shown/ShownState.h"

// The engine's state by the names the tests give its parts (ShownWindow.tsv), through
// a table of the tests' own: never through the window's.
namespace klaverin::test {

// The slot of that name (Head ... ArmUnitL), if there is one.
[[nodiscard]] std::optional<TSlotKind> SlotNamed(std::string_view name);

// What the window must show of this assembly and its evaluation.
[[nodiscard]] TShownState ShownStateOf(const TAssembly& assembly, const TSpecSheet& sheet);

// The evaluation a state holds: its numbers, grade and warnings. A value the sheet has
// no field for (CoreType) is left out; one that is missing or not a number is a
// std::runtime_error. The grade's text is the state's, which must outlive the sheet.
[[nodiscard]] TSpecSheet SheetOf(const TShownState& state);

} // namespace klaverin::test
