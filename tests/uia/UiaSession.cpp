#include "tests/uia/UiaSession.h"

#include <stdexcept>

#include "tests/uia/Watchdog.h"
#include "tests/uia/WideText.h"

namespace klaverin::uia {
namespace {

template <typename TFunction> TFunction Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Wine builds the proxy of every element the client is handed from these type
// libraries, and reads them anew each time the last one is released: held for the
// client's life, each is read once. Nothing else is changed by holding them.
void KeepTypeLibraries() {
    for (const wchar_t* library : {L"uiautomationcore.dll", L"stdole2.tlb"}) {
        wchar_t path[MAX_PATH];
        const UINT length = GetSystemDirectoryW(path, MAX_PATH);
        if (length == 0 || length + 2 + wcslen(library) >= MAX_PATH) return;
        std::wstring full = std::wstring(path, length) + L"\\" + library;
        if (wcscmp(library, L"uiautomationcore.dll") == 0) full += L"\\1";
        ITypeLib* kept = nullptr;
        if (SUCCEEDED(LoadTypeLib(full.c_str(), &kept))) (void)kept; // released with the process
    }
}

} // namespace

TUiaSession::TUiaSession(HWND window) {
    KeepTypeLibraries();
    {
        const TBounded bound("creating the UI Automation client", CallBound);
        const HRESULT hr = CoCreateInstance(ClsidCuiAutomation8, nullptr, CLSCTX_INPROC_SERVER, IidAutomation,
                                            reinterpret_cast<void**>(&Automation));
        if (FAILED(hr)) throw std::runtime_error("CoCreateInstance(CUIAutomation8) failed: " + Hex(hr));
    }
    // The client's own copy from the system folder, as the program's.
    HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const auto nodeFromHandle = Lookup<TNodeFromHandle>(core, "UiaNodeFromHandle");
    Find = Lookup<TFind>(core, "UiaFind");
    NodeFromVariant = Lookup<TNodeFromVariant>(core, "UiaHUiaNodeFromVariant");
    NodeRelease = Lookup<TNodeRelease>(core, "UiaNodeRelease");
    if (!nodeFromHandle || !Find || !NodeFromVariant || !NodeRelease)
        throw std::runtime_error("uiautomationcore lacks the node API");

    const TBounded bound("UIA: the window's element and node", CallBound);
    HRESULT hr = Automation->ElementFromHandle(window, &Root);
    if (FAILED(hr) || !Root) throw std::runtime_error("ElementFromHandle failed: " + Hex(hr));
    hr = Automation->CreateTrueCondition(&True);
    if (FAILED(hr) || !True) throw std::runtime_error("CreateTrueCondition failed: " + Hex(hr));
    hr = nodeFromHandle(window, &Node);
    if (FAILED(hr) || !Node) throw std::runtime_error("UiaNodeFromHandle failed: " + Hex(hr));
}

} // namespace klaverin::uia
