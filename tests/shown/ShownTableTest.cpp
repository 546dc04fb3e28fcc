// The shared description of what the window shows, and the default sheet: that the
// readers refuse what they cannot read, and that the tables fit the engine exactly.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "tests/shown/EngineState.h"
#include "tests/shown/ExpectedWindow.h"
#include "tests/shown/ShownState.h"
#include "tests/shown/ShownTable.h"
#include "tests/shown/Tsv.h"

namespace klaverin::test {

namespace {

// The error a table's text gives, or "" when it reads.
template <class TRead> std::string ErrorOf(TRead read, const std::string& text) {
    try {
        (void)read(text);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(ShownTable, RefusesWhatItCannotRead) {
    struct Case {
        const char* Line;
        const char* Error; // the error's end
    };
    const Case cases[] = {
        {"row\tLabel1\tＡＰ\tLabel2\tTotalAp",
         "line 2: a row has a caption and one value, or two values with a "
         "\"／\" between them"},
        {"row\tLabel1\tＡＰ\tLabel2\tTotalAp\tnumber\tLabel3\tLabel4\tEpOutput",
         "line 2: a row has a caption and one value, or two values with a \"／\" between them"},
        {"row\tLabel1\tＡＰ\tLabel2\tTotalAp\tround", "line 2: no form 'round' (number, bracketed, text)"},
        {"row\tLabel1\tＡＰ\tLabel9\tTotalAp\tnumber", "line 2: 'Label9' is empty or named twice"},
        {"heading\tLabel1\tＡＰ\tLabel2", "line 2: heading takes 2 fields, not 3"},
        {"box\tfive\tＯＰ－ＡＲＭＡＴ", "line 2: not a whole number: 'five'"},
        {"warning\tIncomplete\tLabel14", "line 2: warning takes 3 fields, not 2"},
        {"rows\tLabel1", "line 2: no kind of line 'rows'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        const std::string error =
            ErrorOf(ReadShownTable, "heading\tLabel9\tＭＯＢＩＬＩＴＹ\n" + std::string(c.Line));
        EXPECT_EQ(error, "ShownWindow.tsv " + std::string(c.Error));
    }
    EXPECT_EQ(ErrorOf(ReadShownState, "value\tTotalAp\t1\nvalue\tTotalAp\t2"),
              "DefaultSheet.tsv line 2: 'TotalAp' is given twice");
    EXPECT_EQ(ErrorOf(ReadShownState, "box\t5\tticked"),
              "DefaultSheet.tsv line 1: 'ticked' is neither on nor off");
    EXPECT_EQ(ErrorOf(ReadShownState, "slot\tHead\t0"),
              "DefaultSheet.tsv line 1: slot takes 3 to 4 fields, not 2");
}

// A checkout with Windows line ends, comments and empty lines read as the plain table.
TEST(ShownTable, ReadsLinesOnly) {
    const std::vector<tsv::TLine> lines = tsv::LinesOf("t", "# a comment\r\n\r\na\tb\r\n\nc\t\r\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].Number, 3);
    EXPECT_EQ(lines[0].Fields, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lines[1].Number, 5);
    EXPECT_EQ(lines[1].Fields, (std::vector<std::string>{"c", ""}));
}

// What a description and a state make of each kind of control, on a small table.
TEST(ExpectedWindow, FillsTheDescriptionInWithTheState) {
    const TShownTable table =
        ReadShownTable("list\tHead\tComboBox1\tLabel1\tＨＥＡＤ\tLabel55\n"
                       "list\tInside\tComboBox9\tLabel9\tＩＮＳＩＤＥ\tLabel63\n"
                       "box\t20\tＯＰ－ＬＩＭＩＴＥＲ\n"
                       "row\tLabel71\tＥＰ　ＯＵＴＰＵＴ\tLabel79\tTotalEpDrain\tnumber\t"
                       "Label82\tLabel76\tEpOutput\tnumber\n"
                       "heading\tLabel26\tＭＯＢＩＬＩＴＹ\n"
                       "row\tLabel69\tＤＥＦ　ＳＨＥＬＬ\tLabel70\tDefShell\tbracketed\n"
                       "warning\tOverweight\tLabel15\t重量過多\n");
    TShownState state =
        ReadShownState("value\tTotalEpDrain\t4892\nvalue\tEpOutput\t6000\nvalue\tDefShell\t-3\n"
                       "slot\tHead\t0\tＨＬ\t軽い頭部\nslot\tInside\t12\t装備解除\n"
                       "box\t20\ton\nwarning\tOverweight\ton\n");
    const TExpectedWindow window = ExpectedWindow(table, state);
    EXPECT_EQ(window.SpecLines(),
              (std::vector<std::string>{"ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000", "ＭＯＢＩＬＩＴＹ",
                                        "ＤＥＦ　ＳＨＥＬＬ （-3）"}));
    EXPECT_EQ(window.NamelessLabels(),
              (std::vector<std::string>{"Label79", "Label76", "Label82", "Label70"}));
    EXPECT_EQ(window.Rows[0].Values, (std::vector<std::string>{"4892", "6000"}));
    ASSERT_EQ(window.Lists.size(), 2U);
    EXPECT_EQ(window.Lists[0].DescriptionName, "ＨＥＡＤ: 軽い頭部");
    EXPECT_EQ(window.Lists[1].DescriptionName, "ＩＮＳＩＤＥ: 装備解除"); // a row without a description
    EXPECT_EQ(window.Lists[1].Description, "");
    EXPECT_TRUE(window.Boxes.at(0).Ticked);
    EXPECT_EQ(window.Boxes.at(0).Box, "CheckBox20");
    EXPECT_EQ(window.Warnings.at(0).Name, "重量過多: on");

    // A state with less than the description shows, or more, is refused.
    TShownState fewer = state;
    fewer.Values.erase("EpOutput");
    EXPECT_THROW((void)ExpectedWindow(table, fewer), std::runtime_error);
    state.Warnings.emplace("Incomplete", true);
    EXPECT_THROW((void)ExpectedWindow(table, state), std::runtime_error);
}

// The built-in description and default sheet, and the engine's names, cover each other
// exactly: every value, slot, box and warning the engine gives is shown, and nothing else.
TEST(ShownTable, FitsTheEngineExactly) {
    TAssembly assembly;
    const TSpecSheet sheet = ResetAssembly(assembly);
    EXPECT_NO_THROW((void)ExpectedWindow(ShownTable(), ShownStateOf(assembly, sheet)));
    EXPECT_NO_THROW((void)ExpectedWindow(ShownTable(), DefaultState()));
    EXPECT_EQ(ShownTable().Lists.size(), SlotCount);
    EXPECT_EQ(ShownTable().Warnings.size(), WarningCount);
}

// The engine's default assembly is the default sheet, every shown value of it: rows,
// parts, descriptions, ticks, numbers and warnings.
TEST(DefaultSheet, IsTheEnginesDefaultAssembly) {
    TAssembly assembly;
    const TShownState engine = ShownStateOf(assembly, ResetAssembly(assembly));
    const TShownState& table = DefaultState();
    EXPECT_EQ(engine.Values, table.Values);
    for (const auto& [name, slot] : table.Slots) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine.Slots.contains(name));
        EXPECT_EQ(engine.Slots.at(name), slot);
    }
    EXPECT_EQ(engine.Boxes, table.Boxes);
    EXPECT_EQ(engine.Warnings, table.Warnings);
    EXPECT_EQ(engine, table);
}

// No two of the default sheet's numbers are the same, so that two fields swapped
// anywhere (the window's tables, the tests' names) show in it.
TEST(DefaultSheet, NumbersAreAllDifferent) {
    std::set<std::string> seen;
    for (const auto& [name, value] : DefaultState().Values)
        EXPECT_TRUE(seen.insert(value).second) << name << " repeats " << value;
}

// A sheet read back from its state is the same sheet, warnings and grade included.
TEST(DefaultSheet, SheetOfAStateIsItsSheet) {
    TAssembly assembly;
    ResetAssembly(assembly);
    const TSpecSheet incomplete = SelectPart(assembly, TSlotKind::Booster, 7);
    ASSERT_TRUE(incomplete.IsOn(TWarning::Incomplete));
    EXPECT_EQ(SheetOf(ShownStateOf(assembly, incomplete)), incomplete);
    const TSpecSheet poor = SelectPart(assembly, TSlotKind::Generator, 6);
    EXPECT_EQ(SheetOf(ShownStateOf(assembly, poor)), poor);
}

} // namespace
} // namespace klaverin::test
