#include <QString>
#include <QWidget>

#include <array>
#include <string_view>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include "window/Platform.h"

namespace klaverin::window::platform {
namespace {

// UI Automation's notification event (Windows 10 1709 and later), which NVDA and
// Narrator speak whatever has the focus. Raised here by hand, not through the
// toolkit's QAccessibleAnnouncementEvent: Qt 6.8's bridge raises that one with an
// empty activity id, so a reader could not tell the window's warnings from other
// news, and only once a client has asked the window for its tree, while
// UiaClientsAreListening is Windows' own answer to whether anyone hears; the Linux
// build's Qt 6.4 has no such event at all. Both give kind Other, processed
// ImportantAll (Qt's assertive). MinGW-w64's headers do not declare the call and its
// libraries do not import uiautomationcore.dll, so the calls are looked up when first
// needed: on an older Windows they are missing and the window simply says nothing
// through UIA.
using THostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using TRaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using TClientsAreListening = BOOL(WINAPI*)();

constexpr int NotificationKindOther = 4;
// Every change is heard, even when two warnings change at once: with ImportantMostRecent
// a reader drops the first, still unspoken, for the second.
constexpr int NotificationProcessingImportantAll = 0;
// Lets a reader tell the window's warnings from other notifications, and a user
// choose how to hear them.
constexpr wchar_t ActivityId[] = L"klaverin.warning";

struct TUiaCore {
    THostProviderFromHwnd HostProviderFromHwnd = nullptr;
    TRaiseNotificationEvent RaiseNotificationEvent = nullptr;
    TClientsAreListening ClientsAreListening = nullptr;
};

template <typename TFunction> TFunction Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The style's hidden helper window (see PrepareStyle), by the end of its class name: Qt
// puts its own version before it.
bool IsStyleHelper(HWND window) {
    constexpr std::wstring_view HelperClass = L"QTreeViewThemeHelperWindowClass";
    std::array<wchar_t, 128> name{};
    const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return length > 0 && !IsWindowVisible(window) &&
           std::wstring_view(name.data(), static_cast<std::size_t>(length)).ends_with(HelperClass);
}

// A hook's nonzero answer to HCBT_ACTIVATE keeps the window from being activated.
LRESULT CALLBACK KeepActivation(int code, WPARAM window, LPARAM details) {
    if (code == HCBT_ACTIVATE && IsStyleHelper(reinterpret_cast<HWND>(window))) return 1;
    return CallNextHookEx(nullptr, code, window, details);
}

const TUiaCore& UiaCore() {
    static const TUiaCore core = [] {
        TUiaCore found;
        // Only from the system folder, never one planted beside the program.
        HMODULE module = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module == nullptr) return found;
        found.HostProviderFromHwnd = Lookup<THostProviderFromHwnd>(module, "UiaHostProviderFromHwnd");
        found.RaiseNotificationEvent = Lookup<TRaiseNotificationEvent>(module, "UiaRaiseNotificationEvent");
        found.ClientsAreListening = Lookup<TClientsAreListening>(module, "UiaClientsAreListening");
        return found;
    }();
    return core;
}

} // namespace

// A Windows session always has a desktop to open the window on, and a GUI program has
// no console to print to.
std::string_view NoDisplayMessage() {
    return {};
}

// The program's own DLLs beside it are imports, found when it starts, and the toolkit
// loads its plugins by their full paths; what is loaded later by name alone is the
// system's (Qt 6.8's windows plugin asks for "uiautomationcore" so, which would
// otherwise be looked for beside the program first).
void LoadSystemLibrariesFromSystemOnly() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// The classic Windows look the fixed layout was measured in, on every Windows: Qt 6.8
// would pick its windows11 style on Windows 11, with other metrics, fonts and frames.
std::string_view StyleName() {
    return "windowsvista";
}

// That style draws a highlighted list row in Explorer's theme, which it opens on a hidden
// window of its own, one for each screen, made the first time such a row is drawn there:
// Qt 6.8 makes it message-only and then gives it the desktop as its parent, and Wine
// activates a window so re-parented, hidden or not. The application then loses the
// activation, Qt closes every open drop-down and the keyboard stays with that hidden
// window: the first row a player pointed at closed the list unpicked. A hidden window of
// that kind is never let take the activation; nothing is lost where Windows leaves the
// activation alone.
void PrepareStyle() {
    static const HHOOK guard = SetWindowsHookExW(WH_CBT, KeepActivation, nullptr, GetCurrentThreadId());
    static_cast<void>(guard);
}

void Announce(const QWidget& source, const QString& text) {
    const TUiaCore& uia = UiaCore();
    if (uia.HostProviderFromHwnd == nullptr || uia.RaiseNotificationEvent == nullptr) return;
    if (uia.ClientsAreListening != nullptr && uia.ClientsAreListening() == FALSE) return;
    // The window's own handle, only once it has one: asking for it would make one.
    const WId window = source.window()->internalWinId();
    if (window == 0) return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(uia.HostProviderFromHwnd(reinterpret_cast<HWND>(window), &provider)) || provider == nullptr)
        return;
    BSTR display =
        SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(ActivityId);
    if (display != nullptr && activity != nullptr)
        uia.RaiseNotificationEvent(provider, NotificationKindOther, NotificationProcessingImportantAll,
                                   display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    provider->Release();
}

} // namespace klaverin::window::platform
