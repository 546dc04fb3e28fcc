#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/uia/EngineState.h"
#include "tests/uia/TreeNode.h"

// The judge of the window's tree against the engine's state: everything a screen
// reader would find, in the words it would speak. Its whole interface is these few
// functions, so that a shared description of the window can take its place.
namespace klaverin::uia {

// What the window shows besides the engine's state: the page in front, and the list
// that must hold the keyboard focus (empty: not checked).
struct TView {
    std::string FrontPage;
    std::string Focus;
};

// Every way `tree` differs from what `expected` and `view` say, one line each; empty
// when it agrees. Lists by their slot (named after it, shown or hidden), every box, the
// tab bar, the focus; with the ＳＰＥＣ page in front each row whole and once, every
// warning with on/off; with the parts page in front each slot's description line.
std::vector<std::string> TreeDifferences(const TExpected& expected, const std::vector<TNode>& tree,
                                         const TView& view);

// What only the first look at the window checks: the ＳＰＥＣ page reads `table` (the
// default sheet, typed once for both platforms) in screen order and the engine agrees
// with it, every figure and "／" is nameless (read within its row only), at most the
// ＨＥＡＤ list claims the focus, and the tabs and the reset button are there.
std::vector<std::string> StartDifferences(const TExpected& expected, const std::vector<TNode>& tree,
                                          const std::vector<std::string>& table);

// The ＳＰＥＣ page as a reader finds it: its named labels row by row, top to bottom,
// each row's left to right, joined by spaces.
std::vector<std::string> SpecLines(const std::vector<TNode>& tree);

// The elements inside the group of that name, by their AutomationIds.
std::vector<const TNode*> Within(const std::vector<TNode>& tree, std::string_view group);

// The one element of that type and name, or nothing when there is none or more.
const TNode* Named(const std::vector<TNode>& tree, int type, std::string_view name);

// The list of that object name (ComboBoxN), or nothing.
const TNode* ListNode(const std::vector<TNode>& tree, std::string_view object);

} // namespace klaverin::uia
