#include <QtGlobal>

#include "window/Platform.h"

namespace klaverin::window::platform {

// Without a display Qt would print a stack of platform-plugin messages and abort;
// one plain line says what is wrong.
std::string_view NoDisplayMessage() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "klaverin: no display to open the window on (DISPLAY is not set)\n";
    return {};
}

// The dynamic loader takes libraries by name from the system's paths, never from the
// program's folder, unless told to (RPATH, LD_LIBRARY_PATH): nothing to do.
void LoadSystemLibrariesFromSystemOnly() {}

// The desktop's own style, which Qt's platform theme names (Fusion where there is none, as
// offscreen and on a bare X server).
std::string_view StyleName() {
    return {};
}

void PrepareStyle() {}

// AT-SPI readers speak the notice as it appears (TNotice::Announce), with the same text.
void Announce(const QWidget& /*source*/, const QString& /*text*/) {}

} // namespace klaverin::window::platform
