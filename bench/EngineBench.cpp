// The engine's costs: one evaluation, one pick, a reset, the heaviest option cascade.
// Each benchmark reports the heap allocations it made per iteration.
#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "model/EvaluateSpecSheet.h"

namespace klaverin::bench {
namespace {

TAssembly DefaultAssembly() {
    TAssembly a;
    ResetAssembly(a);
    return a;
}

// Reads the process-wide allocation count around the whole loop; kAvgIterations divides the
// difference, so 300 allocations over 100 iterations show as 3. Anything built before this call
// stays out of the figure.
template <typename Body> void Measure(benchmark::State& state, Body body) {
    const std::size_t before = HeapAllocations();
    for (auto _ : state) body();
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(HeapAllocations() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void BM_EvaluateSpecSheet(benchmark::State& state) {
    const TAssembly a = DefaultAssembly();
    Measure(state, [&] {
        // Letting the address escape keeps the compiler from working the sheet out once ahead of
        // the loop.
        benchmark::DoNotOptimize(&a);
        benchmark::DoNotOptimize(EvaluateSpecSheet(a));
    });
}
BENCHMARK(BM_EvaluateSpecSheet);

void BM_SelectLegsTakeOver(benchmark::State& state) {
    TAssembly a = DefaultAssembly();
    // Starting at 0 makes the first pick 28, the next 0, and so on, so the reported time averages
    // both directions.
    std::int32_t row = 0;
    Measure(state, [&] {
        row = row == 0 ? 28 : 0; // alternately takes the booster over and gives it back
        benchmark::DoNotOptimize(SelectPart(a, TSlotKind::Legs, row));
    });
}
BENCHMARK(BM_SelectLegsTakeOver);

void BM_ResetAssembly(benchmark::State& state) {
    // Already at its defaults, so each pass times a reset with nothing to undo.
    TAssembly a = DefaultAssembly();
    Measure(state, [&] { benchmark::DoNotOptimize(ResetAssembly(a)); });
}
BENCHMARK(BM_ResetAssembly);

void BM_ExclusiveOverFifteenTicked(benchmark::State& state) {
    TAssembly a = DefaultAssembly();
    Measure(state, [&] {
        // The ticking is timed too; from the second pass on it starts with ExclusiveBox still set
        // by the pass before.
        for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box) SetOption(a, box, true);
        benchmark::DoNotOptimize(SetOption(a, ExclusiveBox, true));
    });
}
BENCHMARK(BM_ExclusiveOverFifteenTicked);

} // namespace
} // namespace klaverin::bench

BENCHMARK_MAIN();
