/*
 * Builds the request texts for clicks and keys, and sends them over a pair of streams in strict
 * turns: one line out, one line back. Send returns after the answer "done 0" and throws on any
 * other.
 */
#include "tests/uia/Input.h"

#include <stdexcept>

namespace klaverin::uia {
namespace {

// A box's tick is drawn this far from its left edge.
constexpr int TickOffset = 6;

} // namespace

std::string ClickRequest(const TNode& node, bool onTick) {
    const int x = onTick ? node.Rect.Left + TickOffset : node.CentreX();
    return "mousemove " + std::to_string(x) + " " + std::to_string(node.CentreY()) + " click 1";
}

std::string KeyRequest(std::string_view keys) {
    return "key " + std::string(keys);
}

void TInputChannel::Send(const std::string& request) {
    const std::string line = "input " + request + "\n";
    // The flush matters: a request left in the buffer would keep both sides waiting for each
    // other.
    if (std::fputs(line.c_str(), Requests) < 0 || std::fflush(Requests) != 0)
        throw std::runtime_error("cannot ask for input " + request);
    std::string answer;
    for (int c = std::fgetc(Answers); c != EOF && c != '\n'; c = std::fgetc(Answers))
        answer += static_cast<char>(c);
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    // Covers a closed stream as well as a blank line, since both leave the answer empty.
    if (answer.empty()) throw std::runtime_error("the caller gave no answer to input " + request);
    if (answer != "done 0") throw std::runtime_error("xdotool " + request + ": " + answer);
}

} // namespace klaverin::uia
