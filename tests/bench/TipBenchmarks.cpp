// The tip of a set, asked for by the list while the mouse rests on its row, on generated
// scores of S staves (eight sets of S/8; S = 3200 gives a set of 400 staves). Besides
// host_calls, minimum_calls and calls_per_minimum (as the panel's other benchmarks):
//   staves_in_set  the set's staves;
//   list_loads     loads of the set's list entries: one reading of the list is each entry
//                  once, the load that finds no more, and the second look at that end that
//                  tells a failed load from the list's end (staves_in_set + 2).
#include <benchmark/benchmark.h>

#include "resources/StaffSetPanelIds.h"
#include "simhost/desktop/UserInput.h"
#include "simhost/documents/RecordTag.h"
#include "simhost/documents/SimDocument.h"
#include "simhost/documents/StaffLists.h"
#include "staffsetpanel/StaffSetTip.h"
#include "tests/bench/LeastHostCalls.h"
#include "tests/bench/PanelBench.h"

namespace {

constexpr uint32_t kHostVersion = 0x12050000;
constexpr int kSet = 3;

void BM_SetTip(benchmark::State& state) {
    PanelBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!bench.Ready())
        return state.SkipWithError("the panel did not open");
    const HWND list = GetDlgItem(bench.Panel(), NK_PANEL_SET_LIST);
    std::u16string tip;
    bench.ClearLog();
    if (!UserInput::HoverRow(list, kSet, tip) || tip.empty())
        return state.SkipWithError("no tip came");
    const double staves = static_cast<double>(
        ReadStaffList(*bench.Document().FindPartRecords(0), StaffSetList(kSet)).size());
    const double calls = static_cast<double>(bench.HostCalls());
    const double minimum = LeastHostCalls(bench.Document(), kHostVersion).Tip(kSet, kTipStaffNames);
    state.counters["host_calls"] = calls;
    state.counters["minimum_calls"] = minimum;
    state.counters["calls_per_minimum"] = calls / minimum;
    state.counters["staves_in_set"] = staves;
    state.counters["list_loads"] = static_cast<double>(bench.LoadsWithBuffer(SimTag("SOIu")));
    for (auto _ : state) {
        UserInput::HoverRow(list, kSet, tip);
        bench.ClearLog();
    }
}

} // namespace

BENCHMARK(BM_SetTip)
    ->ArgNames({"S", "D"})
    ->ArgsProduct({{50, 400, 3200}, {10}})
    ->Unit(benchmark::kMicrosecond);
