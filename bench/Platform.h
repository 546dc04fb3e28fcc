#pragma once

// What the start-up benchmark needs of the operating system, in one place: starting
// a program with its output captured, and a process's own peak memory. One source
// per system implements it (PlatformPosix.cpp, PlatformWindows.cpp).
#include <optional>
#include <string>

namespace klaverin::bench {

struct TChildRun {
    int ExitCode = -1;  // -1 when the program did not end by returning or exit()
    std::string Output; // all of its standard output
    std::string Errors; // all of its standard error
    // Peak memory as the system reports it for the ended process, when it can:
    // resident set on Linux; none on Windows, where the program reports its own.
    std::optional<long> PeakKiB;
};

// Starts `program` with no arguments, waits for it to end and returns what it
// printed, or nothing when it could not be started.
std::optional<TChildRun> RunChild(const std::string& program);

// This process's peak memory so far in KiB: the peak resident set on Linux, the
// peak working set on Windows.
long OwnPeakKiB();

} // namespace klaverin::bench
