/*
 * Runs the GoogleTest tests that need the engine probe, taking its path from --probe and handing
 * them its output as text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "tests/uia/PartsTestData.h"

namespace klaverin::uia::test {
namespace {

std::string Probe;

} // namespace

const std::string& ProbePath() {
    return Probe;
}

std::string ProbeOutput(const std::string& actions) {
    // The actions stay unquoted so that the shell splits them: tick 7 1 becomes three arguments.
    const std::string command = "'" + Probe + "' " + actions;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t got = 0; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), got);
    if (::pclose(pipe) != 0) throw std::runtime_error("the probe failed: " + command);
    return out;
}

} // namespace klaverin::uia::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Flags come in pairs with their values. GoogleTest has already removed the flags it knows, so
    // the pairs line up.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--probe") klaverin::uia::test::Probe = argv[i + 1];
    }
    return RUN_ALL_TESTS();
}
