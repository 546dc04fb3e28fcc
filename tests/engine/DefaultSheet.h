#pragma once

#include "model/SpecSheet.h"
#include "tests/shown/EngineState.h"
#include "tests/shown/ShownState.h"

namespace klaverin::test {

// The sheet of the default assembly, as the player first sees it: the tests' own
// table (tests/shown/DefaultSheet.tsv), which the window tests hold the window to.
// Defined once in EngineState.cpp, not inline here: MinGW-w64's GCC 12 puts such an
// inline variable in a read-only section in some files and a writable one in others,
// which its linker then takes for two definitions.
extern const TSpecSheet DefaultSheet;

} // namespace klaverin::test
