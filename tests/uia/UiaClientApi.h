/*
 * Gives the client two routes to the same window: COM interfaces, called through their vtables,
 * and a flat node API, called through function pointers. On the COM route an IAutomation turns a
 * window handle into an IElement, whose FindAll yields an IElementArray to walk; IAutomation5 adds
 * notifications, delivered to an INotificationEventHandler. On the node route an HNODE goes into a
 * TFind call together with a TFindParams and a TCacheRequest, and the results come back in
 * SAFEARRAYs. Both are binary contracts, so the order and types of virtual methods and struct
 * fields must not change.
 */
#pragma once

// The parts of the UI Automation client API the test uses. MinGW-w64's headers on
// Debian 12 declare none of these interfaces, and its libraries lack the import
// library of uiautomationcore.dll, so they are declared here in their documented
// vtable order (a slot the test never calls is a placeholder) and the flat functions
// are looked up at run time.
#include <oleauto.h>
#include <windows.h>

#include "tests/uia/ControlTypes.h"

namespace klaverin::uia {

constexpr CLSID ClsidCuiAutomation8{
    0xe22ad333, 0xb25f, 0x460c, {0x83, 0xd0, 0x05, 0x81, 0x10, 0x73, 0x95, 0xc9}};
constexpr IID IidAutomation{0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
// Asked for by QueryInterface on the object created as IidAutomation; when that fails, the test
// reads notifications from Wine's trace instead.
constexpr IID IidAutomation5{0x25f700c8, 0xd816, 0x4057, {0xa9, 0xdc, 0x3c, 0xbd, 0xee, 0x77, 0xe2, 0x56}};
constexpr IID IidNotificationEventHandler{
    0xc7cb2637, 0xe6c2, 0x4d0c, {0x85, 0xde, 0x49, 0x48, 0xc0, 0x21, 0x75, 0xc7}};

constexpr int TreeScopeDescendants = 0x04;
// The element itself (1), its children (2) and its descendants (4) combined: 1 + 2 + 4 = 7.
constexpr int TreeScopeSubtree = 0x07;

struct IElementArray;

// Adds no methods because the client only carries the pointer from CreateTrueCondition to FindAll.
struct ICondition : IUnknown {};

// Keeps one vtable entry occupied. The number only forms the method's name; the position comes
// from declaration order, counting from 3 because IUnknown fills 0 to 2. Removing or adding a line
// shifts every later method onto the wrong entry. The placeholder lacks the real parameters, so
// give a slot its true signature before calling it.
#define KLAVERIN_UIA_SLOT(n) virtual HRESULT STDMETHODCALLTYPE Slot##n() = 0

struct IElement : IUnknown {
    KLAVERIN_UIA_SLOT(3); // SetFocus: under Wine it aborts the client, never called
    KLAVERIN_UIA_SLOT(4); // GetRuntimeId
    KLAVERIN_UIA_SLOT(5); // FindFirst
    // Entry 6, between Slot5 and Slot7: a real method takes the place of the placeholder with its
    // number.
    virtual HRESULT STDMETHODCALLTYPE FindAll(int scope, ICondition* condition, IElementArray** found) = 0;
    KLAVERIN_UIA_SLOT(7);
    KLAVERIN_UIA_SLOT(8);
    KLAVERIN_UIA_SLOT(9);
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int property, VARIANT* value) = 0;
    KLAVERIN_UIA_SLOT(11);
    KLAVERIN_UIA_SLOT(12);
    KLAVERIN_UIA_SLOT(13);
    KLAVERIN_UIA_SLOT(14);
    KLAVERIN_UIA_SLOT(15);
    KLAVERIN_UIA_SLOT(16);
    KLAVERIN_UIA_SLOT(17);
    KLAVERIN_UIA_SLOT(18);
    KLAVERIN_UIA_SLOT(19);
    virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId(int* id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(int* type) = 0;
    KLAVERIN_UIA_SLOT(22); // LocalizedControlType
    // The caller owns the returned BSTR and frees it with SysFreeString.
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* name) = 0;
    KLAVERIN_UIA_SLOT(24); // AcceleratorKey
    KLAVERIN_UIA_SLOT(25); // AccessKey
    virtual HRESULT STDMETHODCALLTYPE get_CurrentHasKeyboardFocus(BOOL* focused) = 0;
    KLAVERIN_UIA_SLOT(27); // IsKeyboardFocusable
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsEnabled(BOOL* enabled) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentAutomationId(BSTR* id) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentClassName(BSTR* name) = 0;
    KLAVERIN_UIA_SLOT(31); // HelpText
    KLAVERIN_UIA_SLOT(32); // Culture
    KLAVERIN_UIA_SLOT(33); // IsControlElement
    KLAVERIN_UIA_SLOT(34); // IsContentElement
    KLAVERIN_UIA_SLOT(35); // IsPassword
    KLAVERIN_UIA_SLOT(36); // NativeWindowHandle
    KLAVERIN_UIA_SLOT(37); // ItemType
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsOffscreen(BOOL* offscreen) = 0;
    KLAVERIN_UIA_SLOT(39); // Orientation
    virtual HRESULT STDMETHODCALLTYPE get_CurrentFrameworkId(BSTR* id) = 0;
    KLAVERIN_UIA_SLOT(41); // IsRequiredForForm
    KLAVERIN_UIA_SLOT(42); // ItemStatus
    virtual HRESULT STDMETHODCALLTYPE get_CurrentBoundingRectangle(RECT* rect) = 0;
};

// Indexes run from 0 to length - 1, and each element handed out is a reference the caller must
// release.
struct IElementArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IElement** element) = 0;
};

// Here the calls run the other way: the client implements this interface and UI Automation calls
// it, so its QueryInterface has to answer IidNotificationEventHandler.
struct INotificationEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IElement* sender, int kind, int processing,
                                                              BSTR text, BSTR activity) = 0;
};

struct IAutomation : IUnknown {
    KLAVERIN_UIA_SLOT(3); // CompareElements
    KLAVERIN_UIA_SLOT(4); // CompareRuntimeIds
    KLAVERIN_UIA_SLOT(5); // GetRootElement
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, IElement** element) = 0;
    KLAVERIN_UIA_SLOT(7); // ElementFromPoint
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(IElement** element) = 0;
    KLAVERIN_UIA_SLOT(9);
    KLAVERIN_UIA_SLOT(10);
    KLAVERIN_UIA_SLOT(11);
    KLAVERIN_UIA_SLOT(12);
    KLAVERIN_UIA_SLOT(13); // CreateTreeWalker: not in Wine
    KLAVERIN_UIA_SLOT(14);
    KLAVERIN_UIA_SLOT(15);
    KLAVERIN_UIA_SLOT(16);
    KLAVERIN_UIA_SLOT(17);
    KLAVERIN_UIA_SLOT(18);
    KLAVERIN_UIA_SLOT(19);
    KLAVERIN_UIA_SLOT(20); // CreateCacheRequest
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(ICondition** condition) = 0;
    KLAVERIN_UIA_SLOT(22);
    KLAVERIN_UIA_SLOT(23);
    KLAVERIN_UIA_SLOT(24);
    KLAVERIN_UIA_SLOT(25);
    KLAVERIN_UIA_SLOT(26);
    KLAVERIN_UIA_SLOT(27);
    KLAVERIN_UIA_SLOT(28);
    KLAVERIN_UIA_SLOT(29);
    KLAVERIN_UIA_SLOT(30);
    KLAVERIN_UIA_SLOT(31);
    KLAVERIN_UIA_SLOT(32); // AddAutomationEventHandler
    KLAVERIN_UIA_SLOT(33);
    KLAVERIN_UIA_SLOT(34);
    KLAVERIN_UIA_SLOT(35);
    KLAVERIN_UIA_SLOT(36);
    KLAVERIN_UIA_SLOT(37);
    KLAVERIN_UIA_SLOT(38);
    KLAVERIN_UIA_SLOT(39); // AddFocusChangedEventHandler
    KLAVERIN_UIA_SLOT(40);
    virtual HRESULT STDMETHODCALLTYPE RemoveAllEventHandlers() = 0;
    KLAVERIN_UIA_SLOT(42);
    KLAVERIN_UIA_SLOT(43);
    KLAVERIN_UIA_SLOT(44);
    KLAVERIN_UIA_SLOT(45);
    KLAVERIN_UIA_SLOT(46);
    KLAVERIN_UIA_SLOT(47);
    KLAVERIN_UIA_SLOT(48);
    KLAVERIN_UIA_SLOT(49);
    KLAVERIN_UIA_SLOT(50);
    KLAVERIN_UIA_SLOT(51);
    KLAVERIN_UIA_SLOT(52);
    KLAVERIN_UIA_SLOT(53);
    KLAVERIN_UIA_SLOT(54);
    KLAVERIN_UIA_SLOT(55);
    KLAVERIN_UIA_SLOT(56);
    KLAVERIN_UIA_SLOT(57);
    // IUIAutomation2 to IUIAutomation4
    KLAVERIN_UIA_SLOT(58);
    KLAVERIN_UIA_SLOT(59);
    KLAVERIN_UIA_SLOT(60);
    KLAVERIN_UIA_SLOT(61);
    KLAVERIN_UIA_SLOT(62);
    KLAVERIN_UIA_SLOT(63);
    KLAVERIN_UIA_SLOT(64);
    KLAVERIN_UIA_SLOT(65);
    KLAVERIN_UIA_SLOT(66);
    KLAVERIN_UIA_SLOT(67);
};

// IUIAutomation5: only valid on an object that answered IidAutomation5.
struct IAutomation5 : IAutomation {
    // Entry 68, straight after the inherited Slot67, so it is right only while the base declares
    // every entry up to 67. The cache request is typed as plain IUnknown because its interface is
    // not declared here; the test passes null.
    virtual HRESULT STDMETHODCALLTYPE AddNotificationEventHandler(IElement* element, int scope,
                                                                  IUnknown* cache,
                                                                  INotificationEventHandler* handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveNotificationEventHandler(IElement* element,
                                                                     INotificationEventHandler* handler) = 0;
};

#undef KLAVERIN_UIA_SLOT

// The flat node API (uiautomationcore.dll): under Wine it also answers the properties
// its COM elements leave out (AutomationId, HasKeyboardFocus).
DECLARE_HANDLE(HNODE);

constexpr int TreeScopeElement = 0x01;
// The node API returns this as four doubles (left, top, width, height), whereas
// get_CurrentBoundingRectangle fills a RECT with edges, so one must be converted before the two
// are compared.
constexpr int BoundingRectanglePropertyId = 30001;
constexpr int ControlTypePropertyId = 30003;
constexpr int NamePropertyId = 30005;
constexpr int HasKeyboardFocusPropertyId = 30008;
constexpr int AutomationIdPropertyId = 30011;
// Matches every element; the test uses it as both view and find condition, so neither filters
// anything out.
constexpr int ConditionTrue = 0;
constexpr int AutomationElementModeFull = 1;

struct TCondition {
    int Type;
};
// Says what to fetch with each element found. The order of Properties fixes the result's columns:
// column 0 holds the node and column i + 1 the property at index i, so five properties fill
// columns 0 to 5. The counts must match their arrays; null Patterns goes with a count of 0.
struct TCacheRequest {
    TCondition* ViewCondition;
    int Scope;
    int* Properties;
    int PropertyCount;
    int* Patterns;
    int PatternCount;
    int ElementMode;
};
// The test passes {1, FALSE, TRUE, &all}: one level deep, every match rather than the first, and
// without the starting node, which gives exactly the direct children.
struct TFindParams {
    int MaxDepth;
    BOOL FindFirst;
    BOOL ExcludeRoot;
    TCondition* FindCondition;
};

using TNodeFromHandle = HRESULT(WINAPI*)(HWND, HNODE*);
using TFind = HRESULT(WINAPI*)(HNODE, TFindParams*, TCacheRequest*, SAFEARRAY**, SAFEARRAY**, SAFEARRAY**);
using TNodeFromVariant = HRESULT(WINAPI*)(VARIANT*, HNODE*);
using TNodeRelease = BOOL(WINAPI*)(HNODE);

} // namespace klaverin::uia
