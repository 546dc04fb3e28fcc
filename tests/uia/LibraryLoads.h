#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether the program only ever took UI Automation's library from the system folder.
// On Windows a uiautomationcore.dll planted beside the program would be loaded by any
// search that begins there; Wine loads one too (a native DLL found beside the program
// is preferred to its builtin). Judged from the program's loader trace
// (WINEDEBUG trace+module,trace+loaddll and the planted library's own mark).
namespace klaverin::uia {

// The mark the planted library writes (OutputDebugString) if it is ever loaded.
inline constexpr std::string_view PlantedLibraryMark =
    "klaverin: the planted uiautomationcore.dll was loaded";

// What is wrong in those trace lines; empty when every search for uiautomationcore.dll
// looked in `systemFolder` only, nothing of that name was mapped from anywhere else and
// the planted library left no mark. A trace with no search for it at all proves
// nothing, and says so.
std::vector<std::string> UiaCoreLoadDifferences(const std::vector<std::string>& trace,
                                                std::string_view systemFolder = "C:\\windows\\system32");

} // namespace klaverin::uia
