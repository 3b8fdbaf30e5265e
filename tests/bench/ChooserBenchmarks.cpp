// Opening the staves chooser on a set, with F4 on the set's row, on generated scores of S
// staves (eight sets of S/8), against the least the host interface allows for it. Besides
// its time (an opening and the Escape that closes it again), as the panel's other benchmarks:
//   host_calls, minimum_calls, calls_per_minimum  for one opening;
//   rows  the chooser's rows, one for each staff of the score.
#include <benchmark/benchmark.h>

#include "simhost/desktop/ChooserView.h"
#include "tests/bench/LeastHostCalls.h"
#include "tests/bench/PanelBench.h"

namespace {

constexpr uint32_t kHostVersion = 0x12050000;
constexpr int kSet = 3;

void BM_ChooserOpen(benchmark::State& state) {
    PanelBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!bench.Ready())
        return state.SkipWithError("the panel did not open");
    bench.ClickRow(kSet);
    bench.ClearLog();
    bench.Key("F4");
    const HWND chooser = bench.Chooser();
    if (!chooser)
        return state.SkipWithError("the chooser did not open");
    const double calls = static_cast<double>(bench.HostCalls());
    const double minimum = LeastHostCalls(bench.Document(), kHostVersion).Chooser();
    state.counters["host_calls"] = calls;
    state.counters["minimum_calls"] = minimum;
    state.counters["calls_per_minimum"] = calls / minimum;
    state.counters["rows"] =
        static_cast<double>(SendMessageW(ChooserList(chooser), LVM_GETITEMCOUNT, 0, 0));
    bench.Key("Escape");
    for (auto _ : state) {
        bench.Key("F4");
        bench.Key("Escape");
        bench.ClearLog();
    }
    if (bench.Chooser())
        state.SkipWithError("Escape left the chooser open");
}

} // namespace

BENCHMARK(BM_ChooserOpen)
    ->ArgNames({"S", "D"})
    ->ArgsProduct({{50, 200, 400}, {10}})
    ->Unit(benchmark::kMillisecond);
