#pragma once

#include <string>

// What the tests that meet the engine are given on the command line (PartsTest.cmake):
// the engine probe and the form's texts, the very files the client is given.
namespace klaverin::uia::test {

const std::string& ProbePath();
const std::string& TextsPath();
// The probe's output for those actions (space-separated, the probe's words).
std::string ProbeOutput(const std::string& actions);
// The whole of a file, or a failed assertion naming it.
std::string FileText(const std::string& path);

} // namespace klaverin::uia::test
