#include "tests/uia/NodeReader.h"

#include "tests/uia/Report.h"
#include "tests/uia/Watchdog.h"
#include "tests/uia/WideText.h"

namespace klaverin::uia {
namespace {

// Container by container, not in one UiaFind over everything: a list's drop-down is
// not read (a reader presents the closed list by itself), and once opened it holds a
// row for every part.
bool IsContainer(int type) {
    return type == ControlGroup || type == ControlCustom || type == ControlPane || type == ControlTab;
}

// UIA gives a rectangle as left, top, width and height.
TRect RectOf(SAFEARRAY* array) {
    double* values = nullptr;
    TRect rect;
    if (SafeArrayGetDim(array) == 1 && array->rgsabound[0].cElements == 4 &&
        SUCCEEDED(SafeArrayAccessData(array, reinterpret_cast<void**>(&values)))) {
        rect = {static_cast<int>(values[0]), static_cast<int>(values[1]),
                static_cast<int>(values[0] + values[2]), static_cast<int>(values[1] + values[3])};
        SafeArrayUnaccessData(array);
    }
    return rect;
}

} // namespace

std::vector<TNodeReader::TChild> TNodeReader::Children(HNODE parent, bool withFocus) const {
    int properties[] = {NamePropertyId, ControlTypePropertyId, BoundingRectanglePropertyId,
                        AutomationIdPropertyId, HasKeyboardFocusPropertyId};
    const int count = withFocus ? 5 : 4;
    TCondition all{ConditionTrue};
    TCacheRequest request{&all, TreeScopeElement, properties, count, nullptr, 0, AutomationElementModeFull};
    TFindParams params{1, FALSE, TRUE, &all};
    SAFEARRAY* data = nullptr;
    SAFEARRAY* offsets = nullptr;
    SAFEARRAY* structures = nullptr;
    {
        // One container's children: every call into the program for them is in here.
        const TBounded bound("UIA: UiaFind for one container's children", CallBound);
        const HRESULT hr = Session.Find(parent, &params, &request, &data, &offsets, &structures);
        if (FAILED(hr)) Stop("UiaFind failed: " + Hex(hr));
    }
    std::vector<TChild> children;
    LONG lower = 0;
    LONG upper = -1;
    if (data) {
        SafeArrayGetLBound(data, 1, &lower);
        SafeArrayGetUBound(data, 1, &upper);
    }
    for (LONG row = lower; row <= upper; ++row) {
        TChild child;
        TNode& node = child.Node;
        for (LONG column = 0; column <= count; ++column) {
            LONG index[2] = {row, column};
            VARIANT value;
            VariantInit(&value);
            if (FAILED(SafeArrayGetElement(data, index, &value))) continue;
            if (column == 0) {
                if (FAILED(Session.NodeFromVariant(&value, &child.Handle))) child.Handle = nullptr;
            } else if (column == 1 && value.vt == VT_BSTR) {
                node.Name = Utf8(value.bstrVal);
            } else if (column == 2 && value.vt == VT_I4) {
                node.Type = value.lVal;
            } else if (column == 3 && value.vt == (VT_ARRAY | VT_R8)) {
                node.Rect = RectOf(value.parray);
            } else if (column == 4 && value.vt == VT_BSTR) {
                node.Id = Utf8(value.bstrVal);
            } else if (column == 5 && value.vt == VT_BOOL) {
                node.Focused = value.boolVal != VARIANT_FALSE;
            }
            VariantClear(&value);
        }
        children.push_back(std::move(child));
    }
    for (SAFEARRAY* array : {data, offsets, structures})
        if (array) SafeArrayDestroy(array);
    return children;
}

// Serially: Wine 10's UIA was seen to lose elements and to hang when one client walked
// the tree from several threads.
void TNodeReader::ReadBelow(HNODE parent, bool withFocus, std::vector<TNode>& out) const {
    for (TChild& child : Children(parent, withFocus)) {
        out.push_back(child.Node);
        if (child.Handle && IsContainer(child.Node.Type)) ReadBelow(child.Handle, withFocus, out);
        if (child.Handle) Session.NodeRelease(child.Handle);
    }
}

std::vector<TNode> TNodeReader::Read(bool withFocus) const {
    std::vector<TNode> nodes;
    ReadBelow(Session.RootNode(), withFocus, nodes);
    return nodes;
}

} // namespace klaverin::uia
