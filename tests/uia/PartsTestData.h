#pragma once

#include <string>

// What the tests that meet the engine are given on the command line (PartsTest.cmake):
// the engine probe, the very one the client is given.
namespace klaverin::uia::test {

const std::string& ProbePath();
// The probe's output for those actions (space-separated, the probe's words).
std::string ProbeOutput(const std::string& actions);

} // namespace klaverin::uia::test
