#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "tests/uia/PartsTestData.h"

namespace klaverin::uia::test {
namespace {

std::string Probe;
std::string Texts;

} // namespace

const std::string& ProbePath() {
    return Probe;
}
const std::string& TextsPath() {
    return Texts;
}

std::string ProbeOutput(const std::string& actions) {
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

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace klaverin::uia::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--probe") klaverin::uia::test::Probe = argv[i + 1];
        if (flag == "--texts") klaverin::uia::test::Texts = argv[i + 1];
    }
    return RUN_ALL_TESTS();
}
