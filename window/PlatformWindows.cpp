#include "window/Platform.h"

namespace klaverin::window::platform {

// A Windows session always has a desktop to open the window on, and a GUI program has
// no console to print to.
std::string_view NoDisplayMessage() {
    return {};
}

} // namespace klaverin::window::platform
