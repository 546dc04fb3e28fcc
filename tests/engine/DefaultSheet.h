#pragma once

#include "model/SpecSheet.h"
#include "tests/shown/EngineState.h"
#include "tests/shown/ShownState.h"

namespace klaverin::test {

// The sheet of the default assembly, as the player first sees it: the tests' own
// table (tests/shown/DefaultSheet.tsv), which the window tests hold the window to.
inline const TSpecSheet DefaultSheet = SheetOf(DefaultState());

} // namespace klaverin::test
