#pragma once

#include <vector>

#include "tests/uia/TreeNode.h"
#include "tests/uia/UiaSession.h"

// The tree as a screen reader walks it, through IUIAutomation: FindAll below the window
// and each element's name, control type and rectangle. It must find what the node API
// finds, element by element; Wine's COM elements answer no AutomationId or focus.
namespace klaverin::uia {

std::vector<TNode> ReadElements(const TUiaSession& session);

} // namespace klaverin::uia
