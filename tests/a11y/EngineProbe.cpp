// The engine alone, for the screen-reader tests: applies the actions given as
// arguments to a freshly reset assembly and prints what the window should then show,
// one tab-separated line per control, so that a client outside the program can
// compare the accessible tree with the engine. What the window shows of the engine's
// state, and where, is the tests' shared description (tests/shown/ShownWindow.tsv).
//
//   klaverin_engine_probe [pick <ComboBoxN> <row> | tick <box> <0|1> | reset] ...
//
// Lines:  list <ComboBoxN> <caption> <shown|hidden> <row> <part shown>
//         description <LabelN> <text>
//         box <N> <caption> <0|1>
//         row <caption label> <value> [<value>]   (the ＳＰＥＣ rows with values, top to bottom)
//         warning <LabelN> <on|off>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "tests/shown/EngineState.h"
#include "tests/shown/ExpectedWindow.h"

using namespace klaverin;

namespace {

[[noreturn]] void Usage(const std::string& why) {
    std::fprintf(stderr, "klaverin_engine_probe: %s\n", why.c_str());
    std::exit(2);
}

int Number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0') Usage(std::string("not a number: ") + text);
    return static_cast<int>(value);
}

// The slot of a list, as the tests' description names them.
TSlotKind SlotNamed(std::string_view list) {
    for (const test::TShownList& shown : test::ShownTable().Lists)
        if (shown.List == list)
            if (const std::optional<TSlotKind> slot = test::SlotNamed(shown.Slot)) return *slot;
    Usage("no list named " + std::string(list));
}

void Print(std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) std::fputc('\t', stdout);
        std::fwrite(field.data(), 1, field.size(), stdout);
        first = false;
    }
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char** argv) {
    TAssembly assembly;
    TSpecSheet sheet = ResetAssembly(assembly);
    for (int i = 1; i < argc; ++i) {
        const std::string_view action = argv[i];
        if (action == "reset") {
            sheet = ResetAssembly(assembly);
        } else if (action == "pick" && i + 2 < argc) {
            const TSlotKind slot = SlotNamed(argv[i + 1]);
            sheet = SelectPart(assembly, slot, Number(argv[i + 2]));
            i += 2;
        } else if (action == "tick" && i + 2 < argc) {
            sheet = SetOption(assembly, Number(argv[i + 1]), Number(argv[i + 2]) != 0);
            i += 2;
        } else {
            Usage("unknown or incomplete action: " + std::string(action));
        }
    }

    const test::TExpectedWindow shown =
        test::ExpectedWindow(test::ShownTable(), test::ShownStateOf(assembly, sheet));
    for (const test::TExpectedList& list : shown.Lists) {
        Print({"list", list.List, list.Caption, list.Shown ? "shown" : "hidden", std::to_string(list.Row),
               list.Part});
        Print({"description", list.DescriptionLabel, list.Description});
    }
    for (const test::TExpectedBox& box : shown.Boxes)
        Print({"box", box.Box.substr(std::string_view("CheckBox").size()), box.Caption,
               box.Ticked ? "1" : "0"});
    for (const test::TExpectedRow& row : shown.Rows) {
        if (row.Values.size() == 1) Print({"row", row.CaptionLabel, row.Values[0]});
        if (row.Values.size() == 2) Print({"row", row.CaptionLabel, row.Values[0], row.Values[1]});
    }
    for (const test::TExpectedWarning& warning : shown.Warnings)
        Print({"warning", warning.Label, warning.On ? "on" : "off"});
    return 0;
}
