#pragma once

#include "model/Assembly.h"
#include "model/SpecSheet.h"

namespace klaverin {

// Brings any assembly, the zeroed one included, to the default assembly: every
// number zeroed, every slot's default row selected in slot order through its own
// selection (so every take-over is undone), every option box unticked.
TSpecSheet ResetAssembly(TAssembly& assembly) noexcept;

} // namespace klaverin
