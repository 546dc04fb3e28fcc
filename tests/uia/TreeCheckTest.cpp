/*
 * Proves the tree checks on a hand-made window, with no real one needed. A fixture pairs an engine
 * state with a tree that shows it; the tests first require that the two agree, then spoil the
 * match in one way at a time and look for the message that names it. Table-driven cases work on
 * fresh copies, so none depends on what an earlier one changed. Further tests cover the parts
 * page, the checks of the first look, and the grouping of labels into rows by position.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/uia/ControlTypes.h"
#include "tests/uia/FormNames.h"
#include "tests/uia/TreeCheck.h"

namespace klaverin::uia {
namespace {

// A small window and the engine state it shows: two lists, a box, two ＳＰＥＣ rows (one
// "used ／ limit"), a heading, a warning, the tabs and the reset button.
TExpected State() {
    // ComboBox8 is the unequipped slot: its description is empty, so its line on the parts page
    // falls back to the part, ＢＯＯＳＴＥＲ: 装備解除.
    TExpected state;
    state.Lists = {{"ComboBox1", "ＨＥＡＤ", true, 0, "ＨＬ－ＴＲＶ", "軽量な頭部"},
                   {"ComboBox8", "ＢＯＯＳＴＥＲ", true, 7, "装備解除", ""}};
    state.Boxes = {{"ＯＰ－ＢＡＬＡＮＣ"}};
    state.Rows = {{"ＡＰ", "ＡＰ 8320"}, {"ＥＰ　ＯＵＴＰＵＴ", "ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000"}};
    state.Warnings = {{"Label14", "整備不完全", "off"}};
    return state;
}

// Takes a size and stores edges: left 560 and top 170 with the default 40 by 16 give the rectangle
// 560, 170, 600, 186, whose CentreY is 178. The id is put below the window's own, since Within and
// Object work on the dotted path.
TNode Node(std::string name, int type, const std::string& id, int left, int top, int width = 40,
           int height = 16) {
    return {
        std::move(name), type, {left, top, left + width, top + height}, "QApplication.Form1." + id, false};
}

// The order matters, as some tests reach nodes by index: 3 to 10 are the ＳＰＥＣ group and its
// labels, 14 is the parts tab and the button is last. The four nameless labels answer to the four
// ASCII spaces in the row lines of State.
std::vector<TNode> SpecTree() {
    return {
        Node("ＨＥＡＤ", ControlComboBox, "GroupBox1.ComboBox1", 300, 170, 200, 22),
        Node("ＢＯＯＳＴＥＲ", ControlComboBox, "GroupBox2.ComboBox8", 300, 290, 200, 22),
        Node("ＯＰ－ＢＡＬＡＮＣ", ControlCheckBox, "GroupBox7.CheckBox7", 20, 400),
        Node("ＳＰＥＣ", ControlGroup, "PageControl1.TabSheet2.GroupBox5", 550, 150, 300, 300),
        // Captions carry their rows; figures and "／" are nameless, beside them.
        Node("ＡＰ 8320", ControlText, "PageControl1.TabSheet2.GroupBox5.Label1", 560, 170),
        Node("", ControlText, "PageControl1.TabSheet2.GroupBox5.Label30", 700, 171),
        Node("ＭＯＢＩＬＩＴＹ", ControlText, "PageControl1.TabSheet2.GroupBox5.Label9", 560, 194),
        Node("ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000", ControlText, "PageControl1.TabSheet2.GroupBox5.Label4", 560,
             218),
        Node("", ControlText, "PageControl1.TabSheet2.GroupBox5.Label31", 700, 219),
        Node("", ControlText, "PageControl1.TabSheet2.GroupBox5.Label40", 740, 217),
        Node("", ControlText, "PageControl1.TabSheet2.GroupBox5.Label32", 760, 218),
        Node("警告メッセージ", ControlGroup, "GroupBox6", 20, 450, 300, 80),
        Node("整備不完全: off", ControlText, "GroupBox6.Label14", 30, 460),
        Node("ＳＰＥＣ", ControlTab, "PageControl1.qt_tabwidget_tabbar", 550, 136),
        Node("パーツ紹介", ControlTabItem, "PageControl1.qt_tabwidget_tabbar", 550, 136),
        Node("ＳＰＥＣ", ControlTabItem, "PageControl1.qt_tabwidget_tabbar", 631, 136),
        Node("初期化", ControlButton, "Button1", 478, 136),
    };
}

// Matches the last part of the Id and returns the first hit. The tab bar and both tabs share one
// Id, so a search for it ends at the bar and a tab has to be reached by index. A miss throws, so a
// mistyped name fails the test instead of leaving the tree unchanged.
TNode& Find(std::vector<TNode>& tree, std::string_view object) {
    for (TNode& node : tree)
        if (node.Object() == object) return node;
    throw std::runtime_error("no " + std::string(object) + " in the fixture");
}

// The empty focus switches the focus check off; the cases about focus set it themselves.
const TView Spec{std::string(SpecPage), ""};

TEST(TreeCheck, AWindowThatShowsTheEngineAgrees) {
    EXPECT_EQ(TreeDifferences(State(), SpecTree(), Spec), std::vector<std::string>{});
    // The named labels have their centres at 178, 202 and 226, far more than 3 pixels apart, so
    // each makes its own row. The nameless ones beside them add nothing.
    EXPECT_EQ(SpecLines(SpecTree()),
              (std::vector<std::string>{"ＡＰ 8320", "ＭＯＢＩＬＩＴＹ", "ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000"}));
}

TEST(TreeCheck, EachWayTheWindowCanDifferIsNamed) {
    struct TCase {
        std::string_view What;
        std::function<void(TExpected&, std::vector<TNode>&, TView&)> Change;
        std::string_view Found; // a difference containing this
    };
    const TCase cases[] = {
        {"a row's value",
         [](TExpected&, std::vector<TNode>& t, TView&) { Find(t, "Label1").Name = "ＡＰ 8321"; },
         "ＳＰＥＣ row reads 'ＡＰ 8321', the engine has 'ＡＰ 8320'"},
        {"two rows' figures swapped",
         [](TExpected&, std::vector<TNode>& t, TView&) {
             // Both figures are still on the page, only in the wrong rows, so a check has to tie
             // them to their captions to notice.
             Find(t, "Label1").Name = "ＡＰ 4892";
             Find(t, "Label4").Name = "ＥＰ　ＯＵＴＰＵＴ 8320 ／ 6000";
         },
         "ＳＰＥＣ row reads 'ＥＰ　ＯＵＴＰＵＴ 8320 ／ 6000', the engine has 'ＥＰ　ＯＵＴＰＵＴ 4892 ／ "
         "6000'"},
        {"a row read twice",
         [](TExpected&, std::vector<TNode>& t, TView&) {
             // A copy moved to centre 300, clear of the other rows. Left in place it would merge
             // with the original into one line, ＡＰ 8320 ＡＰ 8320, and not be a repeat.
             TNode twice = Find(t, "Label1");
             twice.Rect.Top = twice.Rect.Bottom = 300;
             t.push_back(twice);
         },
         "the ＳＰＥＣ row 'ＡＰ 8320' is read more than once"},
        {"a row missing", [](TExpected&, std::vector<TNode>& t, TView&) { Find(t, "Label4").Name.clear(); },
         "ＳＰＥＣ row reads '(none)', the engine has 'ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000'"},
        {"a warning turned", [](TExpected& e, std::vector<TNode>&, TView&) { e.Warnings[0].State = "on"; },
         "warning 整備不完全: no label named '整備不完全: on'"},
        {"a list the engine hides",
         [](TExpected& e, std::vector<TNode>&, TView&) { e.Lists[1].Shown = false; },
         "the ＢＯＯＳＴＥＲ list is in the tree, the engine has it hidden"},
        {"a list gone",
         [](TExpected&, std::vector<TNode>& t, TView&) {
             // Only the Id changes. ListNode goes by object name, so a combo box still named ＨＥＡＤ
             // does not pass for ComboBox1.
             Find(t, "ComboBox1").Id = "QApplication.Form1.Gone";
         },
         "no list ComboBox1 (ＨＥＡＤ) in the tree"},
        {"a list misnamed",
         [](TExpected&, std::vector<TNode>& t, TView&) { Find(t, "ComboBox8").Name = "装備解除"; },
         "the ＢＯＯＳＴＥＲ list is named '装備解除', not after its slot"},
        {"the focus elsewhere",
         [](TExpected&, std::vector<TNode>& t, TView& v) {
             Find(t, "ComboBox1").Focused = true;
             v.Focus = "ComboBox8";
         },
         "the keyboard focus is on [ComboBox1], not on ComboBox8"},
        {"no focus at all", [](TExpected&, std::vector<TNode>&, TView& v) { v.Focus = "ComboBox8"; },
         "the keyboard focus is on [], not on ComboBox8"},
        {"the other page in front",
         [](TExpected&, std::vector<TNode>&, TView& v) { v.FrontPage = PartsPage; },
         "the tab bar reads 'ＳＰＥＣ', the front page is パーツ紹介"},
        {"a box gone",
         [](TExpected&, std::vector<TNode>& t, TView&) { Find(t, "CheckBox7").Type = ControlButton; },
         "no check box named ＯＰ－ＢＡＬＡＮＣ"},
    };
    for (const TCase& c : cases) {
        TExpected expected = State();
        std::vector<TNode> tree = SpecTree();
        TView view = Spec;
        c.Change(expected, tree, view);
        const std::vector<std::string> found = TreeDifferences(expected, tree, view);
        bool named = false;
        // One matching line is enough, since a change can cause several differences: swapped
        // figures are reported for both rows.
        for (const std::string& line : found) named = named || line.find(c.Found) != std::string::npos;
        EXPECT_TRUE(named) << c.What << ": " << ::testing::PrintToString(found);
    }
}

TEST(TreeCheck, ThePartsPageIsReadByItsDescriptionLines) {
    std::vector<TNode> tree = SpecTree();
    // Elements 3 to 10 are the group and its seven labels; the warning group, the tabs and the
    // button behind them stay.
    tree.erase(tree.begin() + 3, tree.begin() + 11); // the ＳＰＥＣ group goes with its page
    tree.push_back(Node("ＨＥＡＤ: 軽量な頭部", ControlText, "PageControl1.TabSheet1.Label55", 560, 174));
    tree.push_back(Node("ＢＯＯＳＴＥＲ: 装備解除", ControlText, "PageControl1.TabSheet1.Label59", 560, 294));
    // The bar has to be renamed along with the view, or TreeDifferences would report the front
    // page.
    for (TNode& node : tree)
        if (node.Type == ControlTab) node.Name = PartsPage;
    const TView parts{std::string(PartsPage), ""};
    EXPECT_EQ(TreeDifferences(State(), tree, parts), std::vector<std::string>{});

    // The whole result is compared here, so one wrong description must give exactly one difference
    // and disturb no other check.
    Find(tree, "Label55").Name = "ＨＥＡＤ: 別の頭部";
    EXPECT_EQ(
        TreeDifferences(State(), tree, parts),
        std::vector<std::string>{
            "the ＨＥＡＤ description line reads ['ＨＥＡＤ: 別の頭部'], expected 'ＨＥＡＤ: 軽量な頭部'"});
}

TEST(TreeCheck, TheFirstLookHoldsTheTableAndTheShapeOfThePage) {
    const std::vector<std::string> table{"ＡＰ 8320", "ＭＯＢＩＬＩＴＹ", "ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000"};
    EXPECT_EQ(StartDifferences(State(), SpecTree(), table), std::vector<std::string>{});

    struct TCase {
        std::string_view What;
        std::function<void(TExpected&, std::vector<TNode>&, std::vector<std::string>&)> Change;
        std::string_view Found;
    };
    // The second case alters the heading, which has no space and is not looked up in the engine,
    // so only the comparison with the page can fail. Naming Label40 leaves three nameless labels
    // for four figures. Element 14 is the parts tab. The doubled button makes Named answer with
    // nothing, just as a missing one would.
    const TCase cases[] = {
        {"the engine off the table", [](TExpected& e, auto&, auto&) { e.Rows[0].Line = "ＡＰ 1"; },
         "the engine's default sheet is not the table's: 'ＡＰ 8320'"},
        {"the page off the table",
         [](TExpected&, auto&, std::vector<std::string>& t) { t[1] = "ＭＯＢＩＬＩＴＹ!"; },
         "the ＳＰＥＣ page reads, in screen order:"},
        {"a figure with a name of its own",
         [](TExpected&, std::vector<TNode>& t, auto&) { Find(t, "Label40").Name = "／"; },
         "3 nameless ＳＰＥＣ labels, expected one per figure and \"／\" (4)"},
        {"the focus claimed twice",
         [](TExpected&, std::vector<TNode>& t, auto&) {
             Find(t, "ComboBox1").Focused = true;
             Find(t, "ComboBox8").Focused = true;
         },
         "the keyboard focus is claimed by 2 elements"},
        {"a tab gone", [](TExpected&, std::vector<TNode>& t, auto&) { t[14].Type = ControlText; },
         "no single tab named パーツ紹介"},
        {"the button twice", [](TExpected&, std::vector<TNode>& t, auto&) { t.push_back(t.back()); },
         "no single button named 初期化"},
    };
    // The table is copied for each case as well, because a case may change it.
    for (const TCase& c : cases) {
        TExpected expected = State();
        std::vector<TNode> tree = SpecTree();
        std::vector<std::string> wanted = table;
        c.Change(expected, tree, wanted);
        const std::vector<std::string> found = StartDifferences(expected, tree, wanted);
        bool named = false;
        for (const std::string& line : found) named = named || line.find(c.Found) != std::string::npos;
        EXPECT_TRUE(named) << c.What << ": " << ::testing::PrintToString(found);
    }
}

TEST(TreeCheck, RowsAreReadTopToBottomEachLeftToRight) {
    std::vector<TNode> tree{Node("ＳＰＥＣ", ControlGroup, "G", 0, 0, 500, 500)};
    // The tree's size serves as a running number, which gives each label an Id of its own below
    // the group's G.
    const auto label = [&](std::string name, int left, int top) {
        tree.push_back(Node(std::move(name), ControlText, "G.L" + std::to_string(tree.size()), left, top));
    };
    // The centres are 60, 98, 58, 57 and 78 in the order added. Sorted, 58 and 60 lie within 3 of
    // 57 and join its row, which is then ordered by X: 10, 100, 200.
    label("c", 200, 52); // within 3 px of the row at 50
    label("second", 10, 90);
    label("a", 10, 50);
    label("b", 100, 49);
    label("apart", 10, 54 + 16); // its centre more than 3 px lower
    // Its rectangle lies inside the group's, but its Id runs through H and not G, so it is left
    // out: membership goes by Id, not by position.
    tree.push_back(Node("outside", ControlText, "H.L9", 10, 10));
    EXPECT_EQ(SpecLines(tree), (std::vector<std::string>{"a b c", "apart", "second"}));
}

} // namespace
} // namespace klaverin::uia
