/*
 * Reads the elements below the session's root through UI Automation's COM interface and copies
 * them into plain nodes. One FindAll fetches the array, then a loop takes each element's name,
 * type and rectangle. The COM pointers are released as their scopes end, so the returned nodes
 * hold no reference to the tree.
 */
#include "tests/uia/ElementReader.h"

#include "tests/uia/Report.h"
#include "tests/uia/Watchdog.h"
#include "tests/uia/WideText.h"

namespace klaverin::uia {
namespace {

// Owns one COM reference and releases it at the end of its scope. Copying is deleted because two
// owners would release the same reference twice.
template <typename T> struct TReleased {
    T* Pointer = nullptr;
    TReleased() = default;
    TReleased(const TReleased&) = delete;
    TReleased& operator=(const TReleased&) = delete;
    ~TReleased() {
        if (Pointer) Pointer->Release();
    }
    // Gives the address of the inner pointer, so that the object can be passed directly as a COM
    // out parameter.
    T** operator&() { return &Pointer; }
    T* operator->() const { return Pointer; }
    explicit operator bool() const { return Pointer != nullptr; }
};

} // namespace

std::vector<TNode> ReadElements(const TUiaSession& session) {
    TReleased<IElementArray> all;
    {
        const TBounded bound("UIA: FindAll below the window", CallBound);
        const HRESULT hr =
            session.RootElement()->FindAll(TreeScopeDescendants, session.TrueCondition(), &all);
        if (FAILED(hr) || !all) Stop("FindAll failed: " + Hex(hr));
    }
    int length = 0;
    all->get_Length(&length);
    std::vector<TNode> nodes;
    for (int i = 0; i < length; ++i) {
        // A new bound for each element, so the limit does not grow tight with the length of the
        // tree. Declared before `element`, it still holds while that is released.
        const TBounded bound("UIA: one element's name, type and rectangle", CallBound);
        TReleased<IElement> element;
        if (FAILED(all->GetElement(i, &element)) || !element) Stop("GetElement failed");
        TNode node;
        BSTR name = nullptr;
        if (SUCCEEDED(element->get_CurrentName(&name))) node.Name = Utf8(name);
        // The caller owns the BSTR that get_CurrentName returns. Freeing is also right after a
        // failed call, as SysFreeString accepts null.
        SysFreeString(name);
        element->get_CurrentControlType(&node.Type);
        RECT rect{};
        element->get_CurrentBoundingRectangle(&rect);
        node.Rect = {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
                     static_cast<int>(rect.bottom)};
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace klaverin::uia
