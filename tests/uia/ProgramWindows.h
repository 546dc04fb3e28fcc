#pragma once

#include <windows.h>

#include <string>

// The program's top-level windows as Windows sees them (Wine serves these to any
// process): its main window, whether a list's drop-down is open, and which window
// takes the keyboard. What a step waits for before its next key, so that no key is
// sent to a window that is not there yet.
namespace klaverin::uia {

class TProgramWindows {
public:
    // Waits for the visible window of that title (bounded).
    explicit TProgramWindows(const std::wstring& title);

    [[nodiscard]] HWND Main() const { return Window; }
    // A drop-down of the program's (a visible popup window of its process) is open.
    [[nodiscard]] bool DropDownOpen() const;
    // The window that takes the keyboard is the main one.
    [[nodiscard]] bool MainHasKeyboard() const;
    // Which window takes the keyboard, and what the program has open, in words.
    [[nodiscard]] std::string Describe() const;

private:
    HWND Window = nullptr;
    DWORD Process = 0;
};

} // namespace klaverin::uia
