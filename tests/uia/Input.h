#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/uia/TreeNode.h"

// Real input, made by the client's caller: the client writes "input <xdotool
// arguments>" on one line and waits for "done <xdotool's status>" on the next (the
// caller in the chroot runs xdotool on the test's own X server). A UIA client cannot
// make input itself under Wine, and a player's input is X input there.
namespace klaverin::uia {

// A left click at the centre of the element, or on a box's tick near its left edge.
std::string ClickRequest(const TNode& node, bool onTick = false);
std::string KeyRequest(std::string_view keys);

class TInputChannel {
public:
    TInputChannel(std::FILE* requests, std::FILE* answers) : Requests(requests), Answers(answers) {}
    // Returns once the caller has carried the request out; std::runtime_error, with
    // what the caller said, when it could not.
    void Send(const std::string& request);

private:
    std::FILE* Requests;
    std::FILE* Answers;
};

} // namespace klaverin::uia
