// Encoding and decoding the 2,499-byte record of a full script.
#include "model/script_file.h"

#include <benchmark/benchmark.h>

using namespace runivo;

namespace {

AnimeScript fullScript() {
    AnimeScript script;
    ResetScript(script);
    script.eventCount = kMaxEvents;
    for (int i = 0; i <= kMaxEvents; ++i) {
        EventRecord& r = script.records[i];
        for (int j = 0; j < 8; ++j)
            r.images.push_back("chara" + std::to_string(j) + ".gif");
        for (int c = 0; c < 4; ++c)
            r.conditions[c] = Condition{static_cast<std::uint8_t>(c), ShortText<10>{"w/2-100"}, 0};
        r.hasMove = r.hasSpeedX = r.hasFlag = true;
    }
    return script;
}

void BM_EncodeScript(benchmark::State& state) {
    const AnimeScript script = fullScript();
    for (auto _ : state) {
        ScriptFileRecord record = EncodeScript(script);
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_EncodeScript);

void BM_DecodeScript(benchmark::State& state) {
    const ScriptFileRecord record = EncodeScript(fullScript());
    AnimeScript script;
    ResetScript(script);
    for (auto _ : state) {
        DecodeScript(record, script);
        benchmark::DoNotOptimize(script.records.data());
    }
}
BENCHMARK(BM_DecodeScript);

// Opening a file resets the script first; this is the decoder's share of that.
void BM_ResetAndDecodeScript(benchmark::State& state) {
    const ScriptFileRecord record = EncodeScript(fullScript());
    AnimeScript script;
    for (auto _ : state) {
        ResetScript(script);
        DecodeScript(record, script);
        benchmark::DoNotOptimize(script.records.data());
    }
}
BENCHMARK(BM_ResetAndDecodeScript);

} // namespace

BENCHMARK_MAIN();
