// Raising a StaticEvent against calling the same handlers through std::function, in one run.
// Each handler adds to its receiver, so the calls cannot be optimised away.
#include "engine/events/StaticEvent.h"

#include <benchmark/benchmark.h>

#include "support/CountingNew.h"

#include <functional>
#include <vector>

namespace {

struct Receiver {
    long total = 0;
    void OnValue(int v) { total += v; }
};

engine::StaticEvent<int> gEvent{"Bench.Value"};

void BM_StaticEventRaise(benchmark::State& state) {
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto& r : receivers) gEvent.Subscribe(&r, &Receiver::OnValue);
    int v = 0;
    const long before = counting_new::Count();
    for (auto _ : state) {
        gEvent.Raise(++v & 7);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_raise"] =
        benchmark::Counter(static_cast<double>(counting_new::Count() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(receivers.front().total);
    gEvent.Clear();
}

void BM_StdFunctionLoop(benchmark::State& state) {
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(int)>> handlers;
    handlers.push_back([](int) {});  // the same no-op first entry the event carries
    for (auto& r : receivers) handlers.push_back([&r](int value) { r.OnValue(value); });
    int v = 0;
    for (auto _ : state) {
        const int value = ++v & 7;
        for (const auto& h : handlers) h(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers.front().total);
}

}  // namespace

BENCHMARK(BM_StaticEventRaise)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);

BENCHMARK_MAIN();
