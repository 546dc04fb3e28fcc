#pragma once

#include <string_view>

// Where Windows and Linux differ for the window, in one place. CMake picks one of
// PlatformLinux.cpp and PlatformWindows.cpp; nothing else asks which system it runs on.
namespace klaverin::window::platform {

// The line to print when no window can be opened at all, checked before the toolkit
// starts; empty when there is somewhere to show it.
std::string_view NoDisplayMessage();

} // namespace klaverin::window::platform
