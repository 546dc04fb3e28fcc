// A uiautomationcore.dll that scripts/windows-uia plants beside the unpacked program, as
// a file an attacker could leave there: it exports nothing, and if it is ever loaded it
// says so in the program's Wine trace (warn+debugstr), where the client looks for the
// mark (tests/uia/LibraryLoads.h).
#include <windows.h>

#include "tests/uia/LibraryLoads.h"

BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) OutputDebugStringA(klaverin::uia::PlantedLibraryMark.data());
    return TRUE;
}
