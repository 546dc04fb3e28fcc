/*
 * Finds the program's main window by its title, then answers questions about the program's windows
 * through Win32 calls. The constructor comes first in more than form: it fixes the handle and the
 * process id that the other methods compare against. Nothing else is remembered, so each answer is
 * asked of the system anew and holds for that moment.
 */
#include "tests/uia/ProgramWindows.h"

#include <chrono>
#include <thread>
#include <vector>

#include "tests/uia/Report.h"
#include "tests/uia/Watchdog.h"
#include "tests/uia/WideText.h"

namespace klaverin::uia {
namespace {

std::string ClassOf(HWND window) {
    wchar_t name[256] = L"";
    const int length = GetClassNameW(window, name, 256);
    return Utf8(std::wstring_view(name, length > 0 ? static_cast<std::size_t>(length) : 0));
}

struct TSearch {
    DWORD Process;
    HWND Main;
    std::vector<HWND> Popups;
};

// EnumWindows calls this for one top-level window at a time; search carries the TSearch that
// DropDownOpen keeps on its stack.
BOOL CALLBACK Collect(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<TSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Qt's popups (a list's drop-down) have a window class of their own.
    if (process == s->Process && window != s->Main && IsWindowVisible(window) &&
        ClassOf(window).find("Popup") != std::string::npos)
        s->Popups.push_back(window);
    // FALSE would end the enumeration early.
    return TRUE;
}

} // namespace

TProgramWindows::TProgramWindows(const std::wstring& title) {
    const TBounded bound("the program's window to appear", CallBound);
    // The window may not exist yet or may still be hidden, so the look is repeated every 50 ms.
    // The loop has no limit of its own and relies on the bound above.
    for (;;) {
        Window = FindWindowW(nullptr, title.c_str());
        if (Window != nullptr && IsWindowVisible(Window)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    GetWindowThreadProcessId(Window, &Process);
}

bool TProgramWindows::DropDownOpen() const {
    TSearch search{Process, Window, {}};
    EnumWindows(&Collect, reinterpret_cast<LPARAM>(&search));
    return !search.Popups.empty();
}

bool TProgramWindows::MainHasKeyboard() const {
    const HWND foreground = GetForegroundWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    // Being in the foreground is not enough: the window's own thread must also name it as active.
    // If the thread cannot be asked, the answer is no.
    return foreground == Window && GetGUIThreadInfo(GetWindowThreadProcessId(Window, nullptr), &info) &&
           info.hwndActive == Window;
}

std::string TProgramWindows::Describe() const {
    const HWND foreground = GetForegroundWindow();
    DWORD process = 0;
    GetWindowThreadProcessId(foreground, &process);
    std::string whose = foreground == Window ? "the program's main window"
                        : process == Process
                            ? std::string("the program's ") + (IsWindowVisible(foreground) ? "" : "hidden ") +
                                  "window of class " + ClassOf(foreground)
                            : "a window of another process, of class " + ClassOf(foreground);
    return "the keyboard goes to " + whose +
           (DropDownOpen() ? "; a drop-down is open" : "; no drop-down is open");
}

} // namespace klaverin::uia
