// SPDX-License-Identifier: GPL-3.0-or-later
// GenerateScript on the largest script the editor can make, and the check of its texts
// that GenerateScript makes, to be read against it.
#include "generator/generate_script.h"
#include "generator/unusable_texts.h"
#include "largest_script.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace runivo;
using bench::SwitchOnEveryAction;

// Ten events with four conditions each and every action, eight 12-byte names in each of
// the eleven image lists, every text at its longest.
AnimeScript LargestScript() {
    return bench::LargestScript(
        8,
        [](int i, int j) {
            return "pic" + std::to_string(i) + "_" + std::to_string(j) + "abc.gif";
        },
        [](EventRecord& r, int i) {
            r.posX = "w/2-16+100";
            r.posY = "h/2-16+100";
            r.speedX = -32768;
            r.speedY = 32767;
            r.accelX = -12345;
            r.accelY = 12345;
            r.width = 32000;
            r.height = -32000;
            r.animeSpeed = 255;
            if (i == 0)
                return;
            r.combinator = "||";
            r.runCount = 255;
            for (Condition& c : r.conditions) {
                c.variable = ConditionVariable::Random;
                c.comparison = Comparison::NotEqual;
                c.value = "w/3+h/3-99";
            }
            SwitchOnEveryAction(r, true);
            r.flagOperation = FlagOperation::Set;
            r.flagValue = -32768;
        });
}

// Arg 0: the exact program (the baseline); 1: the program for today's browsers, which also
// works out its picture's id from the exact program.
void BM_GenerateLargestScript(benchmark::State& state) {
    const AnimeScript script = LargestScript();
    const Dialect dialect = state.range(0) == 0 ? Dialect::Exact : Dialect::Current;
    std::size_t lines = 0;
    for (auto _ : state) {
        std::vector<std::string> program; // the output commands pass a new list each time
        GenerateScript(script, program, dialect);
        lines = program.size();
        benchmark::DoNotOptimize(program.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_GenerateLargestScript)->Arg(0)->Arg(1);

void BM_ConditionExpressionLongest(benchmark::State& state) {
    const AnimeScript script = LargestScript();
    for (auto _ : state) {
        std::string e = ConditionExpression(script.records[10], 10);
        benchmark::DoNotOptimize(e.data());
    }
}
BENCHMARK(BM_ConditionExpressionLongest);

// The check of every text a program writes (the 42 expressions and 88 picture names).
void BM_UnusableTextsLargestScript(benchmark::State& state) {
    const AnimeScript script = LargestScript();
    for (auto _ : state) {
        std::vector<UnusableText> unusable = UnusableTexts(script);
        benchmark::DoNotOptimize(unusable.data());
    }
}
BENCHMARK(BM_UnusableTextsLargestScript);

} // namespace

BENCHMARK_MAIN();
