/*
 * Runs a program with CreateProcessA and collects its output and errors through two inheritable
 * pipes, one read on a second thread and one on the caller's. Reading ends when the writing ends
 * are closed; only then is the process waited for and its exit code taken. PeakKiB stays empty
 * here, so a caller has to get the peak from the program itself, which can print what OwnPeakKiB
 * returns.
 */
#include "bench/Platform.h"

#include <windows.h>

#include <psapi.h>

#include <thread>

namespace klaverin::bench {
namespace {

// Blocks until ReadFile fails, as it does once the pipe is empty and its last writing handle is
// closed.
std::string ReadAll(HANDLE pipe) {
    std::string text;
    char buffer[256];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
    return text;
}

} // namespace

std::optional<TChildRun> RunChild(const std::string& program) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out[2] = {};
    HANDLE err[2] = {};
    if (!CreatePipe(&out[0], &out[1], &inherited, 0)) return std::nullopt;
    if (!CreatePipe(&err[0], &err[1], &inherited, 0)) {
        CloseHandle(out[0]);
        CloseHandle(out[1]);
        return std::nullopt;
    }
    // Only the writing ends go to the child.
    SetHandleInformation(out[0], HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err[0], HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out[1];
    startup.hStdError = err[1];
    PROCESS_INFORMATION process{};
    // Quoted so that a path with spaces stays one argument, and held in a string because the call
    // takes a writable buffer.
    std::string commandLine = "\"" + program + "\"";
    const BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The parent's copies must go before the reading starts, or ReadAll would wait for ever on a
    // pipe still open for writing.
    CloseHandle(out[1]);
    CloseHandle(err[1]);
    if (!started) {
        CloseHandle(out[0]);
        CloseHandle(err[0]);
        return std::nullopt;
    }
    TChildRun run;
    // Both pipes are drained at once, so that neither can fill and stall the child.
    std::thread errors([&] { run.Errors = ReadAll(err[0]); });
    run.Output = ReadAll(out[0]);
    errors.join();
    CloseHandle(out[0]);
    CloseHandle(err[0]);
    // A program can close its output before it ends, and until it ends the exit code reads as
    // STILL_ACTIVE.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) run.ExitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

long OwnPeakKiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    // The system counts in bytes: 10485760 becomes 10240 KiB.
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

} // namespace klaverin::bench
