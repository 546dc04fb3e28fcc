/*
 * Starts the engine probe with the given actions as arguments, reads its standard output through a
 * pipe and turns that into a TExpected. Each call starts a new process, so the actions must be the
 * full list so far, not just the latest. A probe that does not start, exits with a status other
 * than 0 or prints what ReadProbeOutput rejects ends the client through Stop.
 */
#include "tests/uia/ProbeRunner.h"

#include <windows.h>

#include <stdexcept>

#include "tests/uia/Report.h"
#include "tests/uia/Watchdog.h"
#include "tests/uia/WideText.h"

namespace klaverin::uia {
namespace {

std::string Run(std::wstring command) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) Stop("no pipe for the engine probe");
    // The probe needs the write end alone, so the read end is kept from being inherited.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = nullptr;
    PROCESS_INFORMATION process{};
    const TBounded bound("the engine probe", CallBound);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        Stop("the engine probe does not start: " + Utf8(command));
    // The client's own copy of the write end must be closed first, or ReadFile would never see the
    // pipe end.
    CloseHandle(writeEnd);
    std::string out;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) out.append(buffer, got);
    CloseHandle(readEnd);
    // Waited for after the reading: a probe blocked on a full pipe would never exit.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (status != 0) Stop("the engine probe failed: " + Utf8(command));
    return out;
}

} // namespace

TExpected TProbeRunner::State(const std::vector<std::string>& actions) const {
    std::wstring command = L"\"" + Path + L"\"";
    for (const std::string& action : actions) command += L" " + Wide(action);
    try {
        return ReadProbeOutput(Run(command), Texts);
    } catch (const std::runtime_error& error) {
        Stop(error.what());
    }
}

} // namespace klaverin::uia
