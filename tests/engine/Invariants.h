#pragma once

#include <string>
#include <vector>

#include "model/Assembly.h"

namespace klaverin::test {

// Everything the slot rules and the options promise about any state the
// operations can reach. Returns one line per broken promise.
std::vector<std::string> BrokenInvariants(const TAssembly& assembly);

} // namespace klaverin::test
