#pragma once

#include <string_view>

class QString;
class QWidget;

// Where Windows and Linux differ for the window, in one place. CMake picks one of
// PlatformLinux.cpp and PlatformWindows.cpp; nothing else asks which system it runs on.
namespace klaverin::window::platform {

// The line to print when no window can be opened at all, checked before the toolkit
// starts; empty when there is somewhere to show it.
std::string_view NoDisplayMessage();

// From here on, a library asked for by name alone is taken from the system's own
// folder only, never from beside the program, where anyone who can write a file could
// leave one of that name. Called first thing, before the toolkit loads anything.
void LoadSystemLibrariesFromSystemOnly();

// The toolkit style the window is drawn in, by name; empty for the toolkit's own choice.
std::string_view StyleName();

// Readies the platform for that style, before the first window is shown; harmless when
// called again.
void PrepareStyle();

// Tells a screen reader `text` at once, wherever the focus is, as news from the window
// that holds `source`. Called only when what it says has changed. On Linux the notice
// object's own appearing is what AT-SPI readers hear, so this adds nothing there.
void Announce(const QWidget& source, const QString& text);

} // namespace klaverin::window::platform
