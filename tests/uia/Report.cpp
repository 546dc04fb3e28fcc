/*
 * Prints lines to standard output as they come and keeps the failures for a closing summary, with
 * one mutex guarding both.
 */
#include "tests/uia/Report.h"

#include <cstdio>
#include <cstdlib>

namespace klaverin::uia {

void TReport::Say(const std::string& line) {
    const std::lock_guard<std::mutex> hold(Lock);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void TReport::Fail(const std::string& step, const std::string& message) {
    const std::string line = "[" + step + "] " + message;
    {
        // Held for the list alone: Say takes the same mutex, which one thread must not lock twice.
        const std::lock_guard<std::mutex> hold(Lock);
        Failures.push_back(line);
    }
    Say("  " + line);
}

std::size_t TReport::FailureCount() {
    const std::lock_guard<std::mutex> hold(Lock);
    return Failures.size();
}

void TReport::Summarise(const std::string& heading) {
    std::vector<std::string> failures;
    {
        const std::lock_guard<std::mutex> hold(Lock);
        failures = Failures;
    }
    Say(heading);
    for (const std::string& failure : failures) Say("  " + failure);
}

TReport& Report() {
    static TReport report;
    return report;
}

void Stop(const std::string& why) {
    Report().Say("uia client could not go on: " + why);
    Report().Summarise(std::to_string(Report().FailureCount()) + " difference(s) found before that:");
    std::fflush(stdout);
    // Skips static destructors and atexit handlers, which could pull objects from under threads
    // still running. It need not flush streams either, hence the fflush before it.
    std::_Exit(2);
}

} // namespace klaverin::uia
