// Starts two programs alternately and measures each run the same way: the time from
// just before the process is created to the "first-shown" line it prints once its
// window is painted, and its peak resident memory as the kernel reports it at exit.
// Usage: klaverin_startup_runner PAIRS PROGRAM BASELINE
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TRun {
    double Milliseconds;
    long PeakKiB;
};

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One run of the program, or nothing when it failed (its error output is shown).
std::optional<TRun> RunOnce(const char* program) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    FILE* errors = std::tmpfile();
    if (!errors) return std::nullopt;
    const long long start = Now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(fileno(errors), STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        char* const arguments[] = {const_cast<char*>(program), nullptr};
        execv(program, arguments);
        std::perror("execv");
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    long long shown = 0;
    const std::size_t at = text.find("first-shown ");
    if (at != std::string::npos) shown = std::atoll(text.c_str() + at + 12);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || shown <= start) {
        std::fprintf(stderr, "%s: exit status %d, output \"%s\"; its errors:\n", program,
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.c_str());
        std::rewind(errors);
        for (int c; (c = std::fgetc(errors)) != EOF;) std::fputc(c, stderr);
        std::fclose(errors);
        return std::nullopt;
    }
    std::fclose(errors);
    return TRun{static_cast<double>(shown - start) / 1e6, usage.ru_maxrss};
}

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s PAIRS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    // One unmeasured run each, so that both find their libraries and fonts cached.
    for (const char* program : programs)
        if (!RunOnce(program)) return 1;

    std::vector<double> times[2];
    std::vector<long> peaks[2];
    std::printf("pair  program ms  baseline ms  program KiB  baseline KiB\n");
    for (int pair = 0; pair < pairs; ++pair) {
        std::optional<TRun> runs[2];
        // Alternate which one goes first, so neither always runs on a warmer machine.
        for (int k = 0; k < 2; ++k) {
            const int which = (pair % 2 == 0) ? k : 1 - k;
            runs[which] = RunOnce(programs[which]);
            if (!runs[which]) return 1;
        }
        for (int which = 0; which < 2; ++which) {
            times[which].push_back(runs[which]->Milliseconds);
            peaks[which].push_back(runs[which]->PeakKiB);
        }
        std::printf("%4d  %10.1f  %11.1f  %11ld  %12ld\n", pair + 1, runs[0]->Milliseconds,
                    runs[1]->Milliseconds, runs[0]->PeakKiB, runs[1]->PeakKiB);
    }
    const double time[2] = {Median(times[0]), Median(times[1])};
    const long peak[2] = {Median(peaks[0]), Median(peaks[1])};
    std::printf("median to first shown: program %.1f ms, baseline %.1f ms, ratio %.3f\n", time[0], time[1],
                time[0] / time[1]);
    std::printf("median peak resident:  program %ld KiB, baseline %ld KiB, ratio %.3f\n", peak[0], peak[1],
                static_cast<double>(peak[0]) / static_cast<double>(peak[1]));
    return 0;
}
