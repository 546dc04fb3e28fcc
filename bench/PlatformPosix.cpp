/*
 * Runs a program through fork and execv and reaps it with wait4, which yields exit status and peak
 * memory together. Output comes through a pipe read while the child runs; errors go to a temporary
 * file, which needs no reader until the child has ended.
 */
#include "bench/Platform.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace klaverin::bench {

std::optional<TChildRun> RunChild(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    FILE* errors = std::tmpfile();
    if (!errors) {
        close(out[0]);
        close(out[1]);
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(fileno(errors), STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        execv(program.c_str(), arguments);
        std::perror("execv");
        // _exit leaves stdio buffers copied from the parent unflushed; the caller sees exit code
        // 127 and the message in Errors.
        _exit(127);
    }
    // While the parent held this writing end, read would never return 0.
    close(out[1]);
    TChildRun run;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        run.Output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    run.PeakKiB = usage.ru_maxrss; // the kernel counts in KiB
    // The child wrote through the same file offset, which now stands after its last byte.
    std::rewind(errors);
    for (int c; (c = std::fgetc(errors)) != EOF;) run.Errors.push_back(static_cast<char>(c));
    std::fclose(errors);
    return run;
}

long OwnPeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace klaverin::bench
