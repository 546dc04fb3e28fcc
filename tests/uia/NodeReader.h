#pragma once

#include <vector>

#include "tests/uia/TreeNode.h"
#include "tests/uia/UiaSession.h"

// The whole tree below the window through the node API (UiaFind): names, control
// types, rectangles, and what Wine's COM elements leave out, the AutomationId and the
// keyboard focus. In the order a reader walks it, each element before what it holds.
namespace klaverin::uia {

class TNodeReader {
public:
    explicit TNodeReader(const TUiaSession& session) : Session(session) {}
    // `withFocus`: also whether each element has the keyboard focus, one more call into
    // the program per element, asked only where a step checks it.
    [[nodiscard]] std::vector<TNode> Read(bool withFocus) const;

private:
    struct TChild {
        TNode Node;
        HNODE Handle = nullptr;
    };
    [[nodiscard]] std::vector<TChild> Children(HNODE parent, bool withFocus) const;
    void ReadBelow(HNODE parent, bool withFocus, std::vector<TNode>& out) const;

    const TUiaSession& Session;
};

} // namespace klaverin::uia
