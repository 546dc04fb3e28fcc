// Starts two programs alternately and measures each run the same way: the time on the
// system's steady clock from just before the process is created to the "first-shown"
// line it prints once its window is painted, and its peak memory: resident, as the
// kernel reports it at exit, on Linux; its own peak working set at its first frame on
// Windows.
// Usage: klaverin_startup_runner PAIRS PROGRAM BASELINE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/Platform.h"

namespace {

struct TRun {
    double Milliseconds;
    long PeakKiB;
};

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The number after `key` in the program's output, or 0.
long long Field(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key + ' ');
    return at == std::string::npos ? 0 : std::atoll(text.c_str() + at + key.size() + 1);
}

// One run of the program, or nothing when it failed (its error output is shown).
std::optional<TRun> RunOnce(const char* program) {
    const long long start = Now();
    const std::optional<klaverin::bench::TChildRun> run = klaverin::bench::RunChild(program);
    if (!run) {
        std::fprintf(stderr, "%s: could not be started\n", program);
        return std::nullopt;
    }
    const long long shown = Field(run->Output, "first-shown");
    // Where the system cannot tell an ended process's peak, the program's own
    // report at its first frame stands in.
    const long peak = run->PeakKiB ? *run->PeakKiB : static_cast<long>(Field(run->Output, "peak-kib"));
    if (run->ExitCode != 0 || shown <= start || peak <= 0) {
        std::fprintf(stderr, "%s: exit status %d, output \"%s\"; its errors:\n%s", program, run->ExitCode,
                     run->Output.c_str(), run->Errors.c_str());
        return std::nullopt;
    }
    return TRun{static_cast<double>(shown - start) / 1e6, peak};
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
    std::printf("median peak memory:    program %ld KiB, baseline %ld KiB, ratio %.3f\n", peak[0], peak[1],
                static_cast<double>(peak[0]) / static_cast<double>(peak[1]));
    return 0;
}
