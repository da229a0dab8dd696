// Encoding and decoding the 2,499-byte record of a full script.
#include "largest_script.h"
#include "model/script_file.h"

#include <benchmark/benchmark.h>

using namespace runivo;

namespace {

// Eight pictures a list and four conditions in every record, the initial settings too.
AnimeScript fullScript() {
    return bench::LargestScript(
        8, [](int, int j) { return "chara" + std::to_string(j) + ".gif"; },
        [](EventRecord& r, int) {
            for (int c = 0; c < 4; ++c)
                r.conditions[c] =
                    Condition{static_cast<std::uint8_t>(c), ShortText<10>{"w/2-100"}, 0};
            r.hasMove = r.hasSpeedX = r.hasFlag = true;
        });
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
