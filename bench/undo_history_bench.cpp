// SPDX-License-Identifier: GPL-3.0-or-later
// What the history of snapshots costs in memory: the bytes one step and a full history
// hold, against the bare document they copy. Every allocation of the program is counted,
// so the figures include the step objects, Qt's own bookkeeping and the image lists.
#include "editing/script_document.h"
#include "largest_script.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {

// Bytes allocated and not yet freed; each block carries its size in front of it.
std::atomic<long long> g_liveBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* countedAlloc(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    g_liveBytes += static_cast<long long>(size);
    return block + kHeader;
}

void countedFree(void* p) noexcept {
    if (!p)
        return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    g_liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
void operator delete(void* p) noexcept {
    countedFree(p);
}
void operator delete[](void* p) noexcept {
    countedFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
    countedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    countedFree(p);
}

using namespace runivo;

namespace {

// 0: a new script with one picture; 1: the largest script the runtime plays.
AnimeScript scriptOfShape(std::int64_t shape) {
    if (shape == 0) {
        AnimeScript script;
        ResetScript(script);
        script.records[0].images = {"a.gif"};
        return script;
    }
    return bench::LargestRunningScript(".gif");
}

// Bytes one more copy of the document holds: the baseline every step is measured against.
long long documentBytes(const AnimeScript& script) {
    const long long start = g_liveBytes;
    auto copy = std::make_unique<AnimeScript>(script);
    benchmark::DoNotOptimize(copy.get());
    return g_liveBytes - start;
}

void BM_BareDocument(benchmark::State& state) {
    const AnimeScript script = scriptOfShape(state.range(0));
    long long bytes = 0;
    for (auto _ : state)
        bytes = documentBytes(script);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BareDocument)->Arg(0)->Arg(1);

// A history filled to `steps`, each step changing the frame timing of the document.
void BM_History(benchmark::State& state) {
    const AnimeScript script = scriptOfShape(state.range(0));
    const int steps = static_cast<int>(state.range(1));
    long long bytes = 0;
    int held = 0;
    for (auto _ : state) {
        auto document = std::make_unique<ScriptDocument>();
        document->start(script);
        const long long start = g_liveBytes; // the empty history's own objects are not steps
        for (int i = 0; i < steps; ++i) {
            ScriptContent after = document->content();
            after.frameTiming = static_cast<std::uint16_t>(after.frameTiming + 1);
            document->apply(EditStep{"フレームタイミングを変更", std::move(after)});
        }
        bytes = g_liveBytes - start;
        held = document->history().count();
        benchmark::DoNotOptimize(document.get());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["bytesPerStep"] = static_cast<double>(bytes) / held;
    state.counters["stepsHeld"] = held;
    // A step against the baseline: two snapshots and the step's bookkeeping.
    state.counters["documentsPerStep"] =
        static_cast<double>(bytes) / held / static_cast<double>(documentBytes(script));
}
BENCHMARK(BM_History)
    ->Args({0, 1})
    ->Args({0, ScriptDocument::kStepLimit})
    ->Args({1, 1})
    ->Args({1, ScriptDocument::kStepLimit})
    ->Args({1, ScriptDocument::kStepLimit + 200}) // past the limit, the oldest steps go
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
