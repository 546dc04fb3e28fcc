// The Windows build heard through UI Automation, as a Windows screen reader hears it,
// and driven by real input: scripts/windows-uia runs it under Wine 10 beside the
// unpacked program, on a virtual X server of its own (tests/uia/in-chroot.sh).
//
// After the first look and after every step of the scenario (tests/uia/Scenario.cpp)
// it reads the window's whole tree and judges it against what klaverin_engine_probe
// says the engine holds after the same actions (tests/uia/TreeCheck.cpp); it checks
// that each warning that turns is announced at once, exactly once, in its label's words,
// of kind Other, processed ImportantAll, with the warnings' activity id, and nothing
// else (tests/uia/Announcements.cpp); and at the end that the program took UI
// Automation's library from the system folder only (tests/uia/LibraryLoads.cpp).
// Everything it finds is printed as it is found.
//
//   klaverin_uia_client --title TITLE --probe PROBE.exe --trace PROGRAM.log
// PROGRAM.log: the program's Wine output (fixme+uiautomation, trace+module,
// trace+loaddll). What the window must show, and its texts, are the tests' shared
// description (tests/shown), built in.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/shown/ExpectedWindow.h"
#include "tests/shown/ShownState.h"
#include "tests/shown/ShownTable.h"
#include "tests/uia/Announcements.h"
#include "tests/uia/ControlTypes.h"
#include "tests/uia/ElementReader.h"
#include "tests/uia/FormNames.h"
#include "tests/uia/Input.h"
#include "tests/uia/LibraryLoads.h"
#include "tests/uia/NodeReader.h"
#include "tests/uia/NotificationSource.h"
#include "tests/uia/ProbeRunner.h"
#include "tests/uia/ProgramWindows.h"
#include "tests/uia/Report.h"
#include "tests/uia/Scenario.h"
#include "tests/uia/TraceFile.h"
#include "tests/uia/TreeCheck.h"
#include "tests/uia/UiaSession.h"
#include "tests/uia/Watchdog.h"
#include "tests/uia/WideText.h"

using namespace klaverin::uia;

namespace {

constexpr std::size_t MaxReported = 8; // differences listed per step
// A read takes seconds under Wine, so the window has long settled after the first; a
// further read covers one that began while it changed. Reads, not time, bound this.
constexpr int ReadsAtStart = 5;
constexpr int ReadsPerStep = 3;
// How long the window may take to answer a click or a key with the state the next
// key needs (a drop-down open or closed), generously.
constexpr std::chrono::seconds SettleBound{60};

// A step that cannot be taken; what went before is reported.
struct TStepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Seconds(std::chrono::steady_clock::time_point since) {
    const auto tenths =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
            .count() /
        100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

class TRunner {
public:
    TRunner(const TProgramWindows& windows, const TUiaSession& session, const TProbeRunner& probe,
            TNotificationSource& notices, TInputChannel& input)
        : Windows(windows), Session(session), Reader(session), Probe(probe), Notices(notices), Input(input) {}

    // What a screen reader finds at start, and the two ways of reading it agree.
    void Start(const std::vector<std::string>& table) {
        const auto began = std::chrono::steady_clock::now();
        Previous = Probe.State({});
        const TView view{std::string(SpecPage), ""};
        const int reads = ReadUntilSame(Previous, view, ReadsAtStart, true);
        Failed("start", TreeDifferences(Previous, Last, view));
        Failed("start", StartDifferences(Previous, Last, table));
        const std::vector<TRaisedNotification> raised = Notices.Take(0);
        Failed("start", AnnouncementDifferences({}, raised));
        Report().Say("start: " + std::to_string(reads) + " read(s), " + Seconds(began));
        SameViews("start");
    }

    void Take(const TStep& step) {
        const std::string name(step.Name);
        const auto began = std::chrono::steady_clock::now();
        Act(step);
        for (const std::string_view action : step.Actions) Actions.emplace_back(action);
        if (!step.FrontPage.empty()) FrontPage = step.FrontPage;
        ++Steps;

        const TExpected expected = Probe.State(Actions);
        Failed(name, FactDifferences(step, Previous, expected));
        const TView view{FrontPage, std::string(step.Focus)};
        const int reads = ReadUntilSame(expected, view, ReadsPerStep, !view.Focus.empty());
        const std::vector<std::string> tree = TreeDifferences(expected, Last, view);
        if (!tree.empty()) DumpTree(name);
        Failed(name, tree);

        const std::vector<std::string> due = DueAnnouncements(Previous, expected);
        const std::vector<TRaisedNotification> raised = Notices.Take(due.size());
        Failed(name, AnnouncementDifferences(due, raised));
        Announced += static_cast<int>(raised.size());
        Report().Say(name + ": " + std::to_string(tree.size()) + " difference(s) after " +
                     std::to_string(reads) + " read(s), " + std::to_string(raised.size()) + " announced, " +
                     Seconds(began));
        Previous = expected;
    }

    int Steps = 0;
    int Announced = 0;

private:
    void Failed(const std::string& step, const std::vector<std::string>& found) {
        for (std::size_t i = 0; i < found.size() && i < MaxReported; ++i) Report().Fail(step, found[i]);
        if (found.size() > MaxReported)
            Report().Fail(step, "... and " + std::to_string(found.size() - MaxReported) + " more");
    }

    int ReadUntilSame(const TExpected& expected, const TView& view, int reads, bool withFocus) {
        int read = 0;
        while (read++ < reads) {
            Last = Reader.Read(withFocus);
            if (TreeDifferences(expected, Last, view).empty()) break;
        }
        return std::min(read, reads);
    }

    // A reader walks the tree through IUIAutomation; it must find what the node API
    // found, element by element.
    void SameViews(const std::string& step) {
        const auto began = std::chrono::steady_clock::now();
        const std::vector<TNode> elements = ReadElements(Session);
        std::vector<std::string> found;
        if (elements.size() != Last.size())
            found.push_back("IUIAutomation finds " + std::to_string(elements.size()) + " elements, UiaFind " +
                            std::to_string(Last.size()));
        for (std::size_t i = 0; i < elements.size() && i < Last.size(); ++i) {
            const TNode& a = elements[i];
            const TNode& b = Last[i];
            if (a.Name != b.Name || a.Type != b.Type || !(a.Rect == b.Rect))
                found.push_back("element " + std::to_string(i) + ": IUIAutomation reads '" + a.Name + "' (" +
                                std::to_string(a.Type) + "), UiaFind '" + b.Name + "' (" +
                                std::to_string(b.Type) + ") " + b.Id);
        }
        Failed(step, found);
        Report().Say(step + ": IUIAutomation and UiaFind read " + std::to_string(elements.size()) + " and " +
                     std::to_string(Last.size()) + " elements, " + std::to_string(found.size()) +
                     " difference(s), " + Seconds(began));
    }

    const TNode& Element(int type, std::string_view name) const {
        const TNode* node = Named(Last, type, name);
        if (!node)
            throw TStepError("no single element of type " + std::to_string(type) + " named '" +
                             std::string(name) + "' to act on");
        return *node;
    }

    void Send(const std::string& request) {
        const TBounded bound("the caller's xdotool", CallBound);
        Input.Send(request);
    }

    // Waits for a state of the program's windows the next input needs, never for a time.
    void WaitFor(const std::string& what, const std::function<bool()>& state) {
        const auto until = std::chrono::steady_clock::now() + SettleBound;
        while (!state()) {
            if (std::chrono::steady_clock::now() > until)
                throw TStepError(what + " did not happen within " + std::to_string(SettleBound.count()) +
                                 " s: " + Windows.Describe());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A list takes the keyboard focus from a click, which opens its drop-down; Escape
    // closes it and leaves the focus on the list.
    void FocusList(std::string_view object) {
        const TNode* list = ListNode(Last, object);
        if (!list) throw TStepError("no list " + std::string(object) + " to click");
        Send(ClickRequest(*list));
        WaitFor("the " + list->Name + " list's drop-down opening on a click",
                [&] { return Windows.DropDownOpen(); });
        Send(KeyRequest("Escape"));
        WaitFor("the " + list->Name + " list's drop-down closing on Escape, the keyboard on the window",
                [&] { return !Windows.DropDownOpen() && Windows.MainHasKeyboard(); });
    }

    void Act(const TStep& step) {
        switch (step.Gesture) {
        case TGesture::ClickBox: Send(ClickRequest(Element(ControlCheckBox, step.Target), true)); break;
        case TGesture::ClickButton: Send(ClickRequest(Element(ControlButton, step.Target))); break;
        case TGesture::ClickTab: Send(ClickRequest(Element(ControlTabItem, step.Target))); break;
        case TGesture::KeysOnList:
            FocusList(step.Target);
            Send(KeyRequest(step.Keys));
            break;
        case TGesture::Keys: Send(KeyRequest(step.Keys)); break;
        }
    }

    // The tree as read, to the client's error output (kept with the run's logs).
    void DumpTree(const std::string& step) const {
        std::string out = "-- the tree at '" + step + "'\n";
        for (const TNode& node : Last)
            out += std::to_string(node.Type) + " " + std::to_string(node.Rect.Left) + "," +
                   std::to_string(node.Rect.Top) + " " + (node.Focused ? "focused " : "") + node.Id + " '" +
                   node.Name + "'\n";
        std::fwrite(out.data(), 1, out.size(), stderr);
        std::fflush(stderr);
    }

    const TProgramWindows& Windows;
    const TUiaSession& Session;
    TNodeReader Reader;
    const TProbeRunner& Probe;
    TNotificationSource& Notices;
    TInputChannel& Input;
    std::vector<std::string> Actions;
    std::vector<TNode> Last;
    TExpected Previous;
    std::string FrontPage{SpecPage};
};

int Run(const std::map<std::string, std::string>& args) {
    const auto started = std::chrono::steady_clock::now();
    // The default assembly's ＳＰＥＣ page, as the shared description says a reader hears it.
    const std::vector<std::string> table =
        klaverin::test::ExpectedWindow(klaverin::test::ShownTable(), klaverin::test::DefaultState())
            .SpecLines();
    const TProbeRunner probe(Wide(args.at("--probe")), ShownTexts());
    const TProgramWindows windows(Wide(args.at("--title")));
    TTraceFile trace(Wide(args.at("--trace")));
    TInputChannel input(stdout, stdin);

    std::string at = "start";
    std::optional<TUiaSession> session;
    std::optional<TNotificationSource> notices;
    std::optional<TRunner> runner;
    try {
        session.emplace(windows.Main());
        notices.emplace(*session, trace);
        runner.emplace(windows, *session, probe, *notices, input);
        runner->Start(table);
        for (const TStep& step : Scenario()) {
            at = step.Name;
            runner->Take(step);
        }
    } catch (const std::exception& failure) {
        Report().Fail(at, std::string("the run stops here: ") + failure.what());
    }
    const int steps = runner ? runner->Steps : 0;

    // The whole run's loader trace, now that every load the run caused is in it.
    (void)trace.NewLines();
    for (const std::string& found : UiaCoreLoadDifferences(trace.Lines())) Report().Fail("libraries", found);
    if (runner && notices->FromTrace() && runner->Announced == 0)
        Report().Fail("end", "no warning was announced at all");

    const std::size_t failures = Report().FailureCount();
    if (failures != 0) {
        Report().Summarise(std::to_string(failures) +
                           " difference(s) between the window and the engine over " + std::to_string(steps) +
                           " steps (" + Seconds(started) + "):");
        return 1;
    }
    Report().Say("the UIA tree agrees with the engine at the start and all " + std::to_string(steps) +
                 " steps, " + std::to_string(runner->Announced) +
                 " warning changes were announced as they happened, and uiautomationcore.dll came from the "
                 "system folder only (" +
                 Seconds(started) + ")");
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
    for (const char* needed : {"--title", "--probe", "--trace"})
        if (!args.contains(needed)) Stop(std::string("missing ") + needed);
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) Stop("CoInitializeEx failed");
    return Run(args);
}
