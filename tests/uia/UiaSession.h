#pragma once

#include <windows.h>

#include <oleauto.h>

#include "tests/uia/UiaClientApi.h"

// The client's way in to the program's window: UI Automation's COM client and its
// flat node API, both rooted at the window.
namespace klaverin::uia {

class TUiaSession {
public:
    // std::runtime_error when the window gives the client no way in.
    explicit TUiaSession(HWND window);
    TUiaSession(const TUiaSession&) = delete;
    TUiaSession& operator=(const TUiaSession&) = delete;

    [[nodiscard]] IAutomation* Client() const { return Automation; }
    [[nodiscard]] IElement* RootElement() const { return Root; }
    [[nodiscard]] ICondition* TrueCondition() const { return True; }
    [[nodiscard]] HNODE RootNode() const { return Node; }

    TFind Find = nullptr;
    TNodeFromVariant NodeFromVariant = nullptr;
    TNodeRelease NodeRelease = nullptr;

private:
    IAutomation* Automation = nullptr;
    IElement* Root = nullptr;
    ICondition* True = nullptr;
    HNODE Node = nullptr;
};

} // namespace klaverin::uia
