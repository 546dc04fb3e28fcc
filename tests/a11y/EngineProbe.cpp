// The engine alone, for the screen-reader tests: applies the actions given as
// arguments to a freshly reset assembly and prints what the window should then show,
// one tab-separated line per control, so that a client outside the program can
// compare the accessible tree with the engine.
//
//   klaverin_engine_probe [pick <ComboBoxN> <row> | tick <box> <0|1> | reset] ...
//
// Lines:  list <ComboBoxN> <caption> <shown|hidden> <row> <part shown>
//         description <LabelN> <text>
//         box <N> <caption> <0|1>
//         row <caption label> <value> [<value>]   (the ＳＰＥＣ page, one line per row)
//         warning <LabelN> <on|off>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "window/SpecRows.h"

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

TSlotKind SlotNamed(std::string_view list) {
    for (TSlotKind slot : AllSlots)
        if (InfoOf(slot).ListName == list) return slot;
    Usage("no list named " + std::string(list));
}

std::string ValueText(const TSpecSheet& sheet, const window::TSpecValue& row) {
    const std::string number = std::to_string(sheet.*row.Field);
    return row.Form == window::TValueForm::Parenthesised ? "（" + number + "）" : number;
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

    for (TSlotKind slot : AllSlots) {
        const TSlotInfo& info = InfoOf(slot);
        const TSlotState& state = assembly.Slot(slot);
        const auto rows = CatalogueOf(slot);
        const std::string_view shown = IsRowOf(slot, state.SelectedRow)
                                           ? rows[static_cast<std::size_t>(state.SelectedRow)].DisplayName
                                           : std::string_view{};
        Print({"list", info.ListName, info.Caption, state.ListShown ? "shown" : "hidden",
               std::to_string(state.SelectedRow), shown});
        Print({"description", info.DescriptionLabel, state.Description});
    }
    for (int box = FirstOrdinaryBox; box <= ExclusiveBox; ++box)
        Print({"box", std::to_string(box), OptionPartOf(box).Caption,
               assembly.Options.IsTicked(box) ? "1" : "0"});

    // Rows in the tables' order; two values of one caption (used ／ limit) share a line.
    std::vector<std::string_view> order;
    std::map<std::string_view, std::vector<std::string>> rows;
    for (const window::TSpecValue& row : window::SpecValues) {
        if (!rows.contains(row.CaptionLabel)) order.push_back(row.CaptionLabel);
        rows[row.CaptionLabel].push_back(ValueText(sheet, row));
    }
    for (std::string_view caption : order) {
        const auto& values = rows[caption];
        if (values.size() == 1)
            Print({"row", caption, values[0]});
        else
            Print({"row", caption, values[0], values[1]});
    }
    Print({"row", window::CoreTypeRow.CaptionLabel, assembly.CoreType});
    Print({"row", window::GradeRow.CaptionLabel, sheet.Grade});
    for (const window::TWarningLabel& warning : window::WarningLabels)
        Print({"warning", warning.Label, sheet.IsOn(warning.Warning) ? "on" : "off"});
    return 0;
}
