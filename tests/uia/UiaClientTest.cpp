// The Windows build heard through UI Automation, as a Windows screen reader hears it,
// and driven by real input: scripts/windows-uia runs it under Wine 10 beside the
// unpacked program, on a virtual X server of its own.
//
// It reads the whole tree of the program's window through IUIAutomation (names,
// control types, rectangles) and the node API (the object names and the keyboard
// focus, which Wine's COM elements do not answer), and after every step compares it
// with what klaverin_engine_probe says the engine holds after the same actions: every
// list by its slot, every box, every ＳＰＥＣ row whole in its caption (checked against
// the table the AT-SPI test uses), every value and "／" nameless, every warning with
// on/off, the tabs, the button and, with their page in front, the description lines.
// It also checks that each warning that turns on or off is announced at once, exactly
// once, in the same words ("整備不完全: on"), and that nothing else is.
//
// Input is real X input: the client prints "input <xdotool arguments>" (a click at the
// centre of a UIA rectangle, a key) and waits for its caller to answer "done <status>".
// Only calls that Wine 10 serves are made; never an element's SetFocus or a pattern,
// whose exports abort the client there. Every call is bounded by a watchdog.
//
//   klaverin_uia_client --title TITLE --probe PROBE.exe --table DefaultSpecLines.txt
//                       --texts TEXTS.tsv --trace PROGRAM.log
// TEXTS: the form's texts by object name (tab-separated); PROGRAM.log: the program's
// Wine output.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <oleauto.h>
#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/uia/UiaClientApi.h"

using namespace klaverin::uia;

namespace {

constexpr int MaxReported = 8; // differences listed per step
// Groups and pages, found by their names as a reader finds them.
const std::string SpecGroup = "ＳＰＥＣ";
const std::string WarningGroup = "警告メッセージ";
const std::string SpecPage = "ＳＰＥＣ";
const std::string PartsPage = "パーツ紹介";
const std::string ResetButton = "初期化";
const std::wstring WarningActivity = L"klaverin.warning";

std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::wstring Wide(std::string_view text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

std::string Utf8(BSTR text) {
    return text ? Utf8(std::wstring_view(text, SysStringLen(text))) : std::string();
}

void Say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void Stop(const std::string& why) {
    Say("uia client could not go on: " + why);
    std::fflush(stdout);
    ExitProcess(2);
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// -- bounds ------------------------------------------------------------------------
// Every call that waits on another process runs with a deadline; a watchdog thread
// ends the client, saying which call hung, when one passes.
class TWatchdog {
public:
    void Start(DWORD totalMilliseconds) {
        TotalDeadline = GetTickCount64() + totalMilliseconds;
        CreateThread(nullptr, 0, &TWatchdog::Watch, this, 0, nullptr);
    }
    void Arm(const char* what, DWORD milliseconds) {
        What.store(what);
        Deadline.store(GetTickCount64() + milliseconds);
    }
    void Disarm() { Deadline.store(0); }

private:
    static DWORD WINAPI Watch(void* self) {
        auto* dog = static_cast<TWatchdog*>(self);
        for (;;) {
            Sleep(100);
            const ULONGLONG now = GetTickCount64();
            const ULONGLONG deadline = dog->Deadline.load();
            if (deadline != 0 && now > deadline)
                Stop(std::string("no answer in time from ") + dog->What.load());
            if (now > dog->TotalDeadline) Stop("the whole run's time limit was reached");
        }
    }
    std::atomic<ULONGLONG> Deadline{0};
    std::atomic<const char*> What{""};
    ULONGLONG TotalDeadline = 0;
};
TWatchdog Watchdog;

class TBounded {
public:
    TBounded(const char* what, DWORD milliseconds) { Watchdog.Arm(what, milliseconds); }
    ~TBounded() { Watchdog.Disarm(); }
    TBounded(const TBounded&) = delete;
    TBounded& operator=(const TBounded&) = delete;
};

// -- what the engine holds -----------------------------------------------------------
struct TList {
    std::string Object; // ComboBoxN
    std::string Caption;
    bool Shown = true;
    std::string Part;
    std::string Description;
};
// A box's tick is not read: Wine 10 serves no Toggle pattern. Its effect is, in the rows.
struct TBox {
    std::string Caption;
};
struct TRow {
    std::string Caption;
    std::string Line; // as a reader hears it: the caption, then the values
};
struct TWarningState {
    std::string Text;
    std::string State; // on, off
};
struct TExpected {
    std::vector<TList> Lists;
    std::vector<TBox> Boxes;
    std::vector<TRow> Rows;
    std::vector<TWarningState> Warnings;

    [[nodiscard]] const TRow* RowOf(std::string_view caption) const {
        for (const TRow& row : Rows)
            if (row.Caption == caption) return &row;
        return nullptr;
    }
    [[nodiscard]] const TList* ListOf(std::string_view caption) const {
        for (const TList& list : Lists)
            if (list.Caption == caption) return &list;
        return nullptr;
    }
};

class TProbe {
public:
    TProbe(std::wstring path, std::map<std::string, std::string> texts)
        : Path(std::move(path)), Texts(std::move(texts)) {}

    [[nodiscard]] TExpected State(const std::vector<std::string>& actions) const {
        std::wstring command = L"\"" + Path + L"\"";
        for (const std::string& action : actions) command += L" " + Wide(action);
        const std::string out = Run(command);
        TExpected expected;
        for (std::string line : Split(out, '\n')) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            std::vector<std::string> f = Split(line, '\t');
            const std::string kind = f[0];
            f.erase(f.begin());
            if (kind == "list" && f.size() >= 5) {
                expected.Lists.push_back({f[0], f[1], f[2] == "shown", f[4], {}});
            } else if (kind == "description" && !expected.Lists.empty()) { // follows its slot's list line
                expected.Lists.back().Description = f.size() > 1 ? f[1] : "";
            } else if (kind == "box" && f.size() >= 3) {
                expected.Boxes.push_back({f[1]});
            } else if (kind == "row" && f.size() >= 2) {
                const std::string caption = Text(f[0]);
                std::string line = caption + " " + f[1];
                for (std::size_t i = 2; i < f.size(); ++i) line += " ／ " + f[i];
                expected.Rows.push_back({caption, line});
            } else if (kind == "warning" && f.size() >= 2) {
                expected.Warnings.push_back({Text(f[0]), f[1]});
            } else {
                Stop("the engine probe printed an unknown line: " + line);
            }
        }
        if (expected.Lists.empty() || expected.Rows.empty()) Stop("the engine probe printed no state");
        return expected;
    }

    [[nodiscard]] std::string Text(const std::string& object) const {
        const auto found = Texts.find(object);
        if (found == Texts.end()) Stop("no text for " + object + " in the form's texts");
        return found->second;
    }

private:
    static std::string Run(std::wstring command) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) Stop("no pipe for the engine probe");
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = writeEnd;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        startup.hStdInput = nullptr;
        PROCESS_INFORMATION process{};
        const TBounded bound("the engine probe", 30000);
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                            &process))
            Stop("the engine probe does not start: " + Utf8(command));
        CloseHandle(writeEnd);
        std::string out;
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) out.append(buffer, got);
        CloseHandle(readEnd);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 1;
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        if (status != 0) Stop("the engine probe failed: " + Utf8(command));
        return out;
    }

    std::wstring Path;
    std::map<std::string, std::string> Texts;
};

// -- the tree ------------------------------------------------------------------------
struct TNode {
    std::string Name;
    int Type = 0;
    RECT Rect{};
    std::string Id; // the AutomationId: the object names from the window down, dotted
    bool Focused = false;

    [[nodiscard]] std::string Object() const {
        const std::size_t dot = Id.rfind('.');
        return dot == std::string::npos ? Id : Id.substr(dot + 1);
    }
    [[nodiscard]] int CentreX() const { return (Rect.left + Rect.right) / 2; }
    [[nodiscard]] int CentreY() const { return (Rect.top + Rect.bottom) / 2; }
};

template <typename T> struct TReleased {
    T* Pointer = nullptr;
    TReleased() = default;
    TReleased(const TReleased&) = delete;
    TReleased& operator=(const TReleased&) = delete;
    ~TReleased() {
        if (Pointer) Pointer->Release();
    }
    T** operator&() { return &Pointer; }
    T* operator->() const { return Pointer; }
    explicit operator bool() const { return Pointer != nullptr; }
};

class TTree {
public:
    TTree() {
        const TBounded bound("creating the UI Automation client", 30000);
        HRESULT hr = CoCreateInstance(ClsidCuiAutomation8, nullptr, CLSCTX_INPROC_SERVER, IidAutomation,
                                      reinterpret_cast<void**>(&Automation));
        if (FAILED(hr)) Stop("CoCreateInstance(CUIAutomation8) failed: " + Hex(hr));
        HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
        NodeFromHandle = Lookup<TNodeFromHandle>(core, "UiaNodeFromHandle");
        Find = Lookup<TFind>(core, "UiaFind");
        NodeFromVariant = Lookup<TNodeFromVariant>(core, "UiaHUiaNodeFromVariant");
        NodeRelease = Lookup<TNodeRelease>(core, "UiaNodeRelease");
        if (!NodeFromHandle || !Find || !NodeFromVariant || !NodeRelease)
            Stop("uiautomationcore lacks the node API");
    }

    static std::string Hex(HRESULT hr) {
        char text[16];
        std::snprintf(text, sizeof(text), "0x%08lx", static_cast<unsigned long>(hr));
        return text;
    }

    void FindWindowOfProgram(const std::wstring& title) {
        const TBounded bound("the program's window", 90000);
        for (;;) {
            Window = FindWindowW(nullptr, title.c_str());
            if (Window != nullptr && IsWindowVisible(Window)) break;
            Sleep(100);
        }
        Watchdog.Arm("UIA: ElementFromHandle", 30000);
        HRESULT hr = Automation->ElementFromHandle(Window, &Root);
        if (FAILED(hr) || !Root) Stop("ElementFromHandle failed: " + Hex(hr));
        Watchdog.Arm("UIA: CreateTrueCondition", 30000);
        hr = Automation->CreateTrueCondition(&True);
        if (FAILED(hr) || !True) Stop("CreateTrueCondition failed: " + Hex(hr));
        Watchdog.Arm("UIA: UiaNodeFromHandle", 30000);
        hr = NodeFromHandle(Window, &RootNode);
        if (FAILED(hr) || !RootNode) Stop("UiaNodeFromHandle failed: " + Hex(hr));
    }

    [[nodiscard]] IAutomation* Client() const { return Automation; }
    [[nodiscard]] IElement* RootElement() const { return Root; }

    // The whole tree below the window through the node API: names, control types and
    // rectangles, and what Wine's COM elements leave out (the AutomationId, the
    // keyboard focus), in the order a reader walks it. Container by container, not in
    // one UiaFind over everything: a list's drop-down is not read (a reader presents
    // the closed list by itself), and once opened it holds a row for every part.
    // Under Wine each step from one element to the next waits on the program's GUI
    // thread, so a read takes seconds.
    [[nodiscard]] std::vector<TNode> Read() {
        const TBounded bound("UIA: UiaFind over the window", 90000);
        std::vector<TNode> nodes;
        ReadBelow(RootNode, nodes);
        return nodes;
    }

    // The same tree as a screen reader walks it, through IUIAutomation: FindAll and each
    // element's name, control type and rectangle (several calls per element, seconds in
    // all under Wine, so it is read where the two views are compared).
    [[nodiscard]] std::vector<TNode> ReadElements() {
        const TBounded bound("UIA: FindAll and the elements' properties", 120000);
        TReleased<IElementArray> all;
        const HRESULT hr = Root->FindAll(TreeScopeDescendants, True, &all);
        if (FAILED(hr) || !all) Stop("FindAll failed: " + Hex(hr));
        int length = 0;
        all->get_Length(&length);
        std::vector<TNode> nodes;
        for (int i = 0; i < length; ++i) {
            TReleased<IElement> element;
            if (FAILED(all->GetElement(i, &element)) || !element) Stop("GetElement failed");
            TNode node;
            BSTR name = nullptr;
            if (SUCCEEDED(element->get_CurrentName(&name))) node.Name = Utf8(name);
            SysFreeString(name);
            element->get_CurrentControlType(&node.Type);
            element->get_CurrentBoundingRectangle(&node.Rect);
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

private:
    struct TChild {
        TNode Node;
        HNODE Handle = nullptr;
    };

    static bool IsContainer(int type) {
        return type == ControlGroup || type == ControlCustom || type == ControlPane || type == ControlTab;
    }

    // The element's children, with their properties, in one UiaFind.
    [[nodiscard]] std::vector<TChild> Children(HNODE parent) const {
        int properties[] = {NamePropertyId, ControlTypePropertyId, BoundingRectanglePropertyId,
                            AutomationIdPropertyId, HasKeyboardFocusPropertyId};
        TCondition all{ConditionTrue};
        TCacheRequest request{&all, TreeScopeElement, properties, 5, nullptr, 0, AutomationElementModeFull};
        TFindParams params{1, FALSE, TRUE, &all};
        SAFEARRAY* data = nullptr;
        SAFEARRAY* offsets = nullptr;
        SAFEARRAY* structures = nullptr;
        const HRESULT hr = Find(parent, &params, &request, &data, &offsets, &structures);
        if (FAILED(hr)) Stop("UiaFind failed: " + Hex(hr));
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
            for (LONG column = 0; column <= 5; ++column) {
                LONG index[2] = {row, column};
                VARIANT value;
                VariantInit(&value);
                if (FAILED(SafeArrayGetElement(data, index, &value))) continue;
                if (column == 0) {
                    if (FAILED(NodeFromVariant(&value, &child.Handle))) child.Handle = nullptr;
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

    // Each element before what it holds. Serially: Wine 10's UIA was seen to lose
    // elements and to hang when one client walked the tree from several threads.
    void ReadBelow(HNODE parent, std::vector<TNode>& out) const {
        for (TChild& child : Children(parent)) {
            out.push_back(child.Node);
            if (child.Handle && IsContainer(child.Node.Type)) ReadBelow(child.Handle, out);
            if (child.Handle) NodeRelease(child.Handle);
        }
    }

    // UIA gives a rectangle as left, top, width and height.
    static RECT RectOf(SAFEARRAY* array) {
        double* values = nullptr;
        RECT rect{};
        if (SafeArrayGetDim(array) == 1 && array->rgsabound[0].cElements == 4 &&
            SUCCEEDED(SafeArrayAccessData(array, reinterpret_cast<void**>(&values)))) {
            rect = {static_cast<LONG>(values[0]), static_cast<LONG>(values[1]),
                    static_cast<LONG>(values[0] + values[2]), static_cast<LONG>(values[1] + values[3])};
            SafeArrayUnaccessData(array);
        }
        return rect;
    }

    template <typename TFunction> static TFunction Lookup(HMODULE module, const char* name) {
        return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }

    IAutomation* Automation = nullptr;
    IElement* Root = nullptr;
    ICondition* True = nullptr;
    HWND Window = nullptr;
    HNODE RootNode = nullptr;
    TNodeFromHandle NodeFromHandle = nullptr;
    TFind Find = nullptr;
    TNodeFromVariant NodeFromVariant = nullptr;
    TNodeRelease NodeRelease = nullptr;
};

// -- what is announced ------------------------------------------------------------------
// A notification handler if the client is served one (IUIAutomation5); else Wine's
// trace of the program's own uiautomationcore calls (WINEDEBUG fixme+uiautomation), in
// which each UiaRaiseNotificationEvent shows with its text and activity.
struct TNotification {
    std::string Text;
    std::wstring Activity;
};

class TNotificationHandler : public INotificationEventHandler {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IidNotificationEventHandler)) {
            *object = static_cast<INotificationEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override { return --References; } // lives as long as the client
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IElement* /*sender*/, int /*kind*/, int /*processing*/,
                                                      BSTR text, BSTR activity) override {
        const std::wstring from = activity ? std::wstring(activity, SysStringLen(activity)) : std::wstring();
        EnterCriticalSection(&Lock);
        Heard.push_back({Utf8(text), from});
        LeaveCriticalSection(&Lock);
        return S_OK;
    }
    std::vector<TNotification> Take() {
        EnterCriticalSection(&Lock);
        std::vector<TNotification> taken;
        taken.swap(Heard);
        LeaveCriticalSection(&Lock);
        return taken;
    }
    TNotificationHandler() { InitializeCriticalSection(&Lock); }

private:
    std::atomic<ULONG> References{1};
    CRITICAL_SECTION Lock{};
    std::vector<TNotification> Heard;
};

// Wine writes a string as L"..." with every character outside printable ASCII as
// \XXXX (four hex digits of its UTF-16 unit) and \n, \r, \t, \", \\ as in C.
std::optional<std::wstring> WineString(std::string_view text, std::size_t& at) {
    at = text.find("L\"", at);
    if (at == std::string_view::npos) return std::nullopt;
    at += 2;
    std::wstring out;
    while (at < text.size() && text[at] != '"') {
        if (text[at] != '\\') {
            out += static_cast<wchar_t>(text[at++]);
            continue;
        }
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const std::string_view simple = "nrt\"\\";
        if (simple.find(next) != std::string_view::npos) {
            out += next == 'n'   ? L'\n'
                   : next == 'r' ? L'\r'
                   : next == 't' ? L'\t'
                                 : static_cast<wchar_t>(next);
            at += 2;
        } else {
            if (at + 5 > text.size()) return std::nullopt;
            out += static_cast<wchar_t>(std::stoul(std::string(text.substr(at + 1, 4)), nullptr, 16));
            at += 5;
        }
    }
    if (at >= text.size()) return std::nullopt;
    ++at;
    return out;
}

class TNotifications {
public:
    TNotifications(TTree& tree, std::wstring tracePath) : TracePath(std::move(tracePath)) {
        IAutomation5* automation5 = nullptr;
        const TBounded bound("UIA: AddNotificationEventHandler", 30000);
        HRESULT hr = tree.Client()->QueryInterface(IidAutomation5, reinterpret_cast<void**>(&automation5));
        if (SUCCEEDED(hr) && automation5) {
            hr = automation5->AddNotificationEventHandler(tree.RootElement(), TreeScopeSubtree, nullptr,
                                                          &Handler);
            Handled = SUCCEEDED(hr);
        }
        Say(Handled
                ? "notifications: heard through IUIAutomation5::AddNotificationEventHandler"
                : "notifications: IUIAutomation5::AddNotificationEventHandler gives " + TTree::Hex(hr) +
                      " here, so they are read from Wine's trace of the program's UiaRaiseNotificationEvent "
                      "calls");
    }

    // What the window announced as its warnings since the last call; other
    // notifications (the toolkit's own, for a list's new row) are counted apart.
    std::vector<std::string> Take(int* others) {
        std::vector<TNotification> all = Handled ? Handler.Take() : FromTrace();
        std::vector<std::string> warnings;
        for (const TNotification& n : all) {
            if (n.Activity == WarningActivity)
                warnings.push_back(n.Text);
            else
                ++*others;
        }
        return warnings;
    }

private:
    std::vector<TNotification> FromTrace() {
        std::vector<TNotification> found;
        HANDLE file = CreateFileW(TracePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) Stop("no trace of the program at " + Utf8(TracePath));
        LARGE_INTEGER offset;
        offset.QuadPart = static_cast<LONGLONG>(Read);
        SetFilePointerEx(file, offset, nullptr, FILE_BEGIN);
        char buffer[65536];
        DWORD got = 0;
        while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
            Pending.append(buffer, got);
            Read += got;
        }
        CloseHandle(file);
        std::size_t end = 0;
        while ((end = Pending.find('\n')) != std::string::npos) {
            const std::string line = Pending.substr(0, end);
            Pending.erase(0, end + 1);
            if (line.find("UiaRaiseNotificationEvent") == std::string::npos) continue;
            std::size_t at = 0;
            const auto text = WineString(line, at);
            const auto activity = text ? WineString(line, at) : std::nullopt;
            if (!text || !activity) Stop("a notification the client cannot read in the trace: " + line);
            found.push_back({Utf8(*text), *activity});
        }
        return found;
    }

    std::wstring TracePath;
    TNotificationHandler Handler;
    bool Handled = false;
    std::size_t Read = 0;
    std::string Pending;
};

// -- real input --------------------------------------------------------------------------
void Input(const std::string& arguments) {
    Say("input " + arguments);
    const TBounded bound("the caller's xdotool", 30000);
    char answer[256];
    if (!std::fgets(answer, sizeof(answer), stdin)) Stop("the caller gave no answer to input " + arguments);
    if (!StartsWith(answer, "done 0")) Stop("xdotool " + arguments + ": " + answer);
}

// -- the checks ----------------------------------------------------------------------------
class TChecker {
public:
    TChecker(TTree& tree, const TProbe& probe, TNotifications& notifications)
        : Tree(tree), Probe(probe), Notifications(notifications) {}

    std::string FrontPage = SpecPage;
    std::string ExpectFocus; // the object that must have the keyboard focus at the next check
    std::vector<std::string> Failures;
    int Steps = 0;

    void Fail(const std::string& step, const std::string& message) {
        Failures.push_back("[" + step + "] " + message);
    }

    // The tree as last read.
    [[nodiscard]] const std::vector<TNode>& Nodes() const { return Last; }

    const TNode* Named(int type, const std::string& name) {
        const TNode* found = nullptr;
        int count = 0;
        for (const TNode& node : Last)
            if (node.Type == type && node.Name == name) {
                found = &node;
                ++count;
            }
        if (count != 1)
            throw std::runtime_error(std::to_string(count) + " elements of type " + std::to_string(type) +
                                     " named '" + name + "'");
        return found;
    }
    const TNode* List(const std::string& object) {
        for (const TNode& node : Last)
            if (node.Type == ControlComboBox && node.Object() == object) return &node;
        return nullptr;
    }

    void ReadTree() { Last = Tree.Read(); }

    // The ＳＰＥＣ page as a reader finds it: its named labels on one row, left to right.
    [[nodiscard]] std::vector<std::string> SpecLines() const {
        struct TCell {
            int Centre;
            int X;
            std::string Name;
        };
        std::vector<TCell> cells;
        for (const TNode* label : Within(SpecGroup))
            if (label->Type == ControlText && !label->Name.empty())
                cells.push_back({label->CentreY(), label->Rect.left, label->Name});
        std::sort(cells.begin(), cells.end(), [](const TCell& a, const TCell& b) {
            return a.Centre != b.Centre ? a.Centre < b.Centre : a.X < b.X;
        });
        std::vector<std::string> lines;
        std::vector<TCell> current;
        const auto flush = [&] {
            std::sort(current.begin(), current.end(),
                      [](const TCell& a, const TCell& b) { return a.X < b.X; });
            std::string line;
            for (const TCell& cell : current) line += (line.empty() ? "" : " ") + cell.Name;
            if (!current.empty()) lines.push_back(line);
            current.clear();
        };
        for (const TCell& cell : cells) {
            if (!current.empty() && std::abs(cell.Centre - current.front().Centre) > 3) flush();
            current.push_back(cell);
        }
        flush();
        return lines;
    }

    // The elements inside the group of that name, by their AutomationIds.
    [[nodiscard]] std::vector<const TNode*> Within(const std::string& group) const {
        std::vector<const TNode*> inside;
        for (const TNode& g : Last) {
            if (g.Type != ControlGroup || g.Name != group || g.Id.empty()) continue;
            for (const TNode& node : Last)
                if (StartsWith(node.Id, g.Id + ".")) inside.push_back(&node);
        }
        return inside;
    }

    [[nodiscard]] std::vector<std::string> Differences(const TExpected& expected) const {
        std::vector<std::string> found;
        for (const TList& want : expected.Lists) {
            const TNode* list = nullptr;
            for (const TNode& node : Last)
                if (node.Type == ControlComboBox && node.Object() == want.Object) list = &node;
            if (want.Shown && !list)
                found.push_back("no list " + want.Object + " (" + want.Caption + ") in the tree");
            if (!want.Shown && list)
                found.push_back("the " + want.Caption + " list is in the tree, the engine has it hidden");
            if (list && list->Name != want.Caption)
                found.push_back("the " + want.Caption + " list is named '" + list->Name +
                                "', not after its slot");
        }
        for (const TBox& box : expected.Boxes) {
            const bool present = std::any_of(Last.begin(), Last.end(), [&](const TNode& node) {
                return node.Type == ControlCheckBox && node.Name == box.Caption;
            });
            if (FrontPage == SpecPage && !present) found.push_back("no check box named " + box.Caption);
        }

        if (!ExpectFocus.empty()) {
            std::string focused;
            for (const TNode& node : Last)
                if (node.Focused) focused += (focused.empty() ? "" : ", ") + node.Object();
            if (focused != ExpectFocus)
                found.push_back("the keyboard focus is on [" + focused + "], not on " + ExpectFocus);
        }
        const TNode* tabs = nullptr;
        for (const TNode& node : Last)
            if (node.Type == ControlTab) tabs = &node;
        if (!tabs || tabs->Name != FrontPage)
            found.push_back("the tab bar reads '" + (tabs ? tabs->Name : std::string("(none)")) +
                            "', the front page is " + FrontPage);

        if (FrontPage == SpecPage) {
            const std::vector<std::string> lines = SpecLines();
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (std::count(lines.begin(), lines.end(), lines[i]) > 1)
                    found.push_back("the ＳＰＥＣ row '" + lines[i] + "' is read more than once");
            for (const TRow& row : expected.Rows) {
                std::string got = "(none)";
                for (const std::string& line : lines)
                    if (line == row.Caption || StartsWith(line, row.Caption + " ")) got = line;
                if (got != row.Line)
                    found.push_back("ＳＰＥＣ row reads '" + got + "', the engine has '" + row.Line + "'");
            }
            std::vector<std::string> warnings;
            for (const TNode* label : Within(WarningGroup))
                if (label->Type == ControlText) warnings.push_back(label->Name);
            for (const TWarningState& warning : expected.Warnings) {
                const std::string want = warning.Text + ": " + warning.State;
                if (std::find(warnings.begin(), warnings.end(), want) == warnings.end())
                    found.push_back("warning " + warning.Text + ": no label named '" + want + "'");
            }
        } else {
            // Description lines are named "<slot>: <description>"; an unequipped slot's line
            // has none and is named after the row it shows, 装備解除.
            for (const TList& list : expected.Lists) {
                const std::string want =
                    list.Caption + ": " + (list.Description.empty() ? list.Part : list.Description);
                std::vector<std::string> ofSlot;
                for (const TNode& node : Last)
                    if (node.Type == ControlText && StartsWith(node.Name, list.Caption + ": "))
                        ofSlot.push_back(node.Name);
                if (ofSlot.size() != 1 || ofSlot[0] != want) {
                    std::string got;
                    for (const std::string& name : ofSlot) got += (got.empty() ? "'" : ", '") + name + "'";
                    found.push_back("the " + list.Caption + " description line reads [" + got +
                                    "], expected '" + want + "'");
                }
            }
        }
        return found;
    }

    // `actions`: what was just done to the program, in the probe's words. Waits until the
    // tree holds the engine's state, or reports what differs; then checks that the
    // warnings that changed, and only they, were announced.
    TExpected Check(const std::string& step, const std::vector<std::string>& actions = {}, int reads = 3) {
        Actions.insert(Actions.end(), actions.begin(), actions.end());
        ++Steps;
        const TExpected expected = Probe.State(Actions);
        const ULONGLONG began = GetTickCount64();
        std::vector<std::string> found;
        int read = 0;
        // A read takes seconds under Wine, so the window has long settled after the
        // first; a second or third read covers one that began while it changed.
        while (read++ < reads) {
            ReadTree();
            found = Differences(expected);
            if (found.empty()) break;
        }
        if (!found.empty()) DumpTree(step);
        for (std::size_t i = 0; i < found.size() && i < MaxReported; ++i) Fail(step, found[i]);
        if (found.size() > MaxReported)
            Fail(step, "... and " + std::to_string(found.size() - MaxReported) + " more");

        // The notification comes from the same handler that renamed the warning, so it is
        // out by the time the tree shows the change; a little more time covers a
        // handler's delivery.
        std::vector<std::string> want;
        for (std::size_t i = 0; i < expected.Warnings.size(); ++i)
            if (!Previous.Warnings.empty() && expected.Warnings[i].State != Previous.Warnings[i].State)
                want.push_back(expected.Warnings[i].Text + ": " + expected.Warnings[i].State);
        Sleep(300);
        int others = 0;
        const std::vector<std::string> heard = Notifications.Take(&others);
        if (heard != want) {
            std::string a;
            std::string b;
            for (const std::string& s : heard) a += "'" + s + "' ";
            for (const std::string& s : want) b += "'" + s + "' ";
            Fail(step, "announced [" + a + "], expected [" + b + "]");
        }
        Announced += static_cast<int>(heard.size());
        Say(step + ": " + std::to_string(found.size()) + " difference(s) after " +
            std::to_string(std::min(read, reads)) + " read(s), " + std::to_string(heard.size()) +
            " warning(s) announced, " + std::to_string(others) + " other notification(s), " +
            std::to_string((GetTickCount64() - began) / 1000.0).substr(0, 4) + " s");
        Previous = expected;
        ExpectFocus.clear();
        return expected;
    }

    int Announced = 0;

    // The tree as read, to the client's error output (kept with the run's logs).
    void DumpTree(const std::string& step) const {
        std::string out = "-- the tree at '" + step + "'\n";
        for (const TNode& node : Last)
            out += std::to_string(node.Type) + " " + std::to_string(node.Rect.left) + "," +
                   std::to_string(node.Rect.top) + " " + (node.Focused ? "focused " : "") + node.Id + " '" +
                   node.Name + "'\n";
        std::fwrite(out.data(), 1, out.size(), stderr);
        std::fflush(stderr);
    }

private:
    TTree& Tree;
    const TProbe& Probe;
    TNotifications& Notifications;
    std::vector<std::string> Actions;
    std::vector<TNode> Last;
    TExpected Previous;
};

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Stop("cannot read " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ReadTable(const std::string& path) {
    std::vector<std::string> table;
    for (const std::string& line : ReadLines(path))
        if (!line.empty() && line[0] != '#') table.push_back(line);
    return table;
}

std::map<std::string, std::string> ReadTexts(const std::string& path) {
    std::map<std::string, std::string> texts;
    for (const std::string& line : ReadLines(path)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return texts;
}

int Run(const std::map<std::string, std::string>& args) {
    const std::vector<std::string> table = ReadTable(args.at("--table"));
    const TProbe probe(Wide(args.at("--probe")), ReadTexts(args.at("--texts")));
    TTree tree;
    tree.FindWindowOfProgram(Wide(args.at("--title")));
    TNotifications notifications(tree, Wide(args.at("--trace")));
    TChecker checker(tree, probe, notifications);
    const ULONGLONG started = GetTickCount64();

    const auto click = [&](const TNode& node, bool atBox = false) {
        Input("mousemove " + std::to_string(atBox ? node.Rect.left + 6 : node.CentreX()) + " " +
              std::to_string(node.CentreY()) + " click 1");
    };
    const auto box = [&](const std::string& caption) { return *checker.Named(ControlCheckBox, caption); };
    // A list takes the keyboard focus from a click, which opens its drop-down; Escape
    // closes it and leaves the focus on the list (the step's check reads whether it has).
    const auto focus = [&](const std::string& object) {
        const TNode* list = checker.List(object);
        if (!list) throw std::runtime_error("no list " + object + " to click");
        click(*list);
        Input("key Escape");
        checker.ExpectFocus = object;
    };

    // A reader walks the tree through IUIAutomation; it must find what the node API
    // finds, element by element.
    const auto sameViews = [&](const std::string& step) {
        const ULONGLONG began = GetTickCount64();
        const std::vector<TNode> elements = tree.ReadElements();
        checker.ReadTree();
        const std::vector<TNode>& nodes = checker.Nodes();
        int differing = 0;
        if (elements.size() != nodes.size())
            checker.Fail(step, "IUIAutomation finds " + std::to_string(elements.size()) +
                                   " elements, UiaFind " + std::to_string(nodes.size()));
        for (std::size_t i = 0; i < elements.size() && i < nodes.size(); ++i) {
            const TNode& a = elements[i];
            const TNode& b = nodes[i];
            if (a.Name == b.Name && a.Type == b.Type && EqualRect(&a.Rect, &b.Rect)) continue;
            if (++differing <= MaxReported)
                checker.Fail(step, "element " + std::to_string(i) + ": IUIAutomation reads '" + a.Name +
                                       "' (" + std::to_string(a.Type) + "), UiaFind '" + b.Name + "' (" +
                                       std::to_string(b.Type) + ") " + b.Id);
        }
        Say(step + ": IUIAutomation and UiaFind read the same " + std::to_string(elements.size()) +
            " elements" + (differing ? " but for " + std::to_string(differing) : std::string()) + ", " +
            std::to_string((GetTickCount64() - began) / 1000.0).substr(0, 4) + " s");
    };

    try {
        // -- what a screen reader finds at start ------------------------------------------
        TExpected expected = checker.Check("start", {}, 5);
        sameViews("start");
        std::vector<std::string> lines = checker.SpecLines();
        if (lines != table) {
            std::string shown;
            for (const std::string& line : lines) shown += "\n    " + line;
            checker.Fail("start", "the ＳＰＥＣ page reads, in screen order:" + shown);
        }
        for (const std::string& line : table) {
            const std::string caption = line.substr(0, line.find(' '));
            const TRow* row = expected.RowOf(caption);
            if (line.find(' ') != std::string::npos && (!row || row->Line != line))
                checker.Fail("start", "the engine's default sheet is not the table's: '" + line + "'");
        }
        // The figures are not presented apart from their row: every value and "／" label
        // on the page is nameless.
        std::size_t nameless = 0;
        for (const TNode* label : checker.Within(SpecGroup))
            if (label->Type == ControlText && label->Name.empty()) ++nameless;
        std::size_t figures = 0;
        for (const TRow& row : expected.Rows)
            figures += static_cast<std::size_t>(std::count(row.Line.begin(), row.Line.end(), ' '));
        if (nameless != figures)
            checker.Fail("start", std::to_string(nameless) +
                                      " nameless ＳＰＥＣ labels, expected one per figure and "
                                      "\"／\" (" +
                                      std::to_string(figures) + ")");
        std::vector<std::string> focused;
        for (const TNode& node : checker.Nodes())
            if (node.Focused) focused.push_back(node.Object());
        if (!(focused.empty() || focused == std::vector<std::string>{"ComboBox1"}))
            checker.Fail("start", "the keyboard focus is claimed by " + std::to_string(focused.size()) +
                                      " elements, expected only the ＨＥＡＤ list");
        for (const std::string& tab : {PartsPage, SpecPage}) checker.Named(ControlTabItem, tab);
        checker.Named(ControlButton, ResetButton);

        // -- the boxes, by clicks and a key ----------------------------------------------------
        click(box("ＯＰ－ＢＡＬＡＮＣ"), true);
        expected = checker.Check("a click on ＯＰ－ＢＡＬＡＮＣ", {"tick", "7", "1"});
        for (const auto& [caption, line] :
             {std::pair<std::string, std::string>{"ＰＲＩＣＥ", "ＰＲＩＣＥ 245400"},
              {"ＳＴＡＢＩＬＩＴＹ", "ＳＴＡＢＩＬＩＴＹ 3507"}})
            if (!expected.RowOf(caption) || expected.RowOf(caption)->Line != line)
                checker.Fail("a click on ＯＰ－ＢＡＬＡＮＣ", "the engine does not have '" + line + "'");
        click(box("ＯＰ－ＡＲＭＡＴ"), true);
        checker.Check("a click on ＯＰ－ＡＲＭＡＴ", {"tick", "5", "1"});
        click(box("ＯＰ－ＬＩＭＩＴＥＲ"), true);
        checker.Check("a click on the exclusive ＯＰ－ＬＩＭＩＴＥＲ over two ticked boxes",
                      {"tick", "20", "1"});
        click(box("ＯＰ－ＥＣＭ"), true);
        checker.Check("a click on ＯＰ－ＥＣＭ while the exclusive box is ticked", {"tick", "15", "1"});
        Input("key space"); // the focus is on the box just clicked
        checker.Check("Space on ＯＰ－ＥＣＭ", {"tick", "15", "0"});
        click(*checker.Named(ControlButton, ResetButton));
        checker.Check("a click on 初期化", {"reset"});

        // -- the lists, by keys ------------------------------------------------------------
        focus("ComboBox1");
        Input("key Down");
        checker.Check("Down on the ＨＥＡＤ list", {"pick", "ComboBox1", "1"});
        focus("ComboBox8");
        Input("key End");
        expected = checker.Check("End on the BOOSTER list (装備解除)", {"pick", "ComboBox8", "7"});
        if (expected.Warnings.empty() || expected.Warnings[0].State != "on")
            checker.Fail("End on the BOOSTER list", "the engine does not report the assembly incomplete");
        // The legs' last row carries its own propulsion and takes the BOOSTER list away;
        // the first gives it back, still unequipped.
        focus("ComboBox4");
        Input("key End");
        expected =
            checker.Check("End on the ＲＥＧＳ list (takes over the BOOSTER)", {"pick", "ComboBox4", "33"});
        if (const TList* booster = expected.ListOf("ＢＯＯＳＴＥＲ"); !booster || booster->Shown)
            checker.Fail("End on the ＲＥＧＳ list", "the engine still shows the BOOSTER list");
        Input("key Home");
        checker.Check("Home on the ＲＥＧＳ list (gives the BOOSTER back)", {"pick", "ComboBox4", "0"});

        // -- the parts page: its lines, and warnings heard while their labels are hidden ----
        click(*checker.Named(ControlTabItem, PartsPage));
        checker.FrontPage = PartsPage;
        checker.Check("a click on the パーツ紹介 tab");
        click(*checker.Named(ControlButton, ResetButton));
        checker.Check("a click on 初期化 with パーツ紹介 in front (it stays in front)", {"reset"});
        focus("ComboBox8");
        Input("key End");
        checker.Check("End on the BOOSTER list with パーツ紹介 in front", {"pick", "ComboBox8", "7"});
        click(*checker.Named(ControlTabItem, SpecPage));
        checker.FrontPage = SpecPage;
        checker.Check("a click on the ＳＰＥＣ tab");
        click(*checker.Named(ControlButton, ResetButton));
        checker.Check("a click on 初期化 again", {"reset"});
    } catch (const std::exception& failure) {
        // A step that cannot be taken ends the run; what went before is reported.
        checker.Fail("stopped", failure.what());
    }

    const std::string took = std::to_string((GetTickCount64() - started) / 1000.0).substr(0, 5);
    if (!checker.Failures.empty()) {
        Say(std::to_string(checker.Failures.size()) +
            " difference(s) between the UIA tree and the engine over " + std::to_string(checker.Steps) +
            " steps:");
        for (const std::string& failure : checker.Failures) Say("  " + failure);
        Say("(" + took + " s)");
        return 1;
    }
    if (checker.Announced == 0) {
        Say("no warning was announced at all");
        return 1;
    }
    Say("the UIA tree agrees with the engine at all " + std::to_string(checker.Steps) + " steps, and " +
        std::to_string(checker.Announced) + " warning changes were announced as they happened (" + took +
        " s)");
    return 0;
}

} // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The arguments as Windows gives them, in UTF-16: the window's title is full-width.
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::map<std::string, std::string> args;
    for (int i = 1; argv && i + 1 < argc; i += 2)
        args[Utf8(std::wstring_view(argv[i]))] = Utf8(std::wstring_view(argv[i + 1]));
    for (const char* needed : {"--title", "--probe", "--table", "--texts", "--trace"})
        if (!args.contains(needed)) Stop(std::string("missing ") + needed);
    Watchdog.Start(900000);
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) Stop("CoInitializeEx failed");
    return Run(args);
}
