#pragma once

#include <mutex>
#include <string>
#include <vector>

// What the client tells its caller, line by line as it happens, so that whatever ends
// the run (a difference, a hung call, the caller's own limit) finds everything found
// so far already printed.
namespace klaverin::uia {

class TReport {
public:
    void Say(const std::string& line);
    // Printed at once, and again in the summary.
    void Fail(const std::string& step, const std::string& message);
    [[nodiscard]] std::size_t FailureCount();
    // The failures found so far, one per line, after `heading`.
    void Summarise(const std::string& heading);

private:
    std::mutex Lock;
    std::vector<std::string> Failures;
};

// The one report of the process: the watchdog's thread speaks through it too.
TReport& Report();

// Says why the client cannot go on, sums up what it found, and ends the process with
// status 2. Safe from any thread.
[[noreturn]] void Stop(const std::string& why);

} // namespace klaverin::uia
