// The page runtime running 1,000 frames of a program as large as the editor makes.
#include "generator/generate_script.h"
#include "runtime/page_runtime.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <string>

namespace {

using namespace runivo;

// Ten events with four conditions and every action but the end in nine of them; each fires
// in about one frame of ten (a random draw), so the chain runs its actions now and then.
// The tenth event also ends the animation, on a condition that never holds.
AnimeScript LargestRunningScript() {
    AnimeScript script;
    ResetScript(script);
    script.eventCount = kMaxEvents;
    for (int i = 0; i <= kMaxEvents; ++i) {
        EventRecord& r = script.records[static_cast<std::size_t>(i)];
        for (int j = 0; j < 8; ++j)
            r.images.push_back("pic" + std::to_string(i) + "_" + std::to_string(j) + ".gif");
        r.posX = "w/2-16";
        r.posY = "h/2-16";
        r.speedX = static_cast<std::int16_t>(i - 5);
        r.speedY = static_cast<std::int16_t>(5 - i);
        r.animeSpeed = static_cast<std::uint8_t>(1 + i % 3);
        if (i == 0)
            continue;
        r.combinator = "&&";
        r.runCount = 0;
        r.conditions[0] = {ConditionVariable::Random, ShortText<10>("1000"), Comparison::AtMost};
        r.conditions[1] = {ConditionVariable::CharacterX, ShortText<10>("-w*9"),
                           Comparison::AtLeast};
        r.conditions[2] = {ConditionVariable::FrameCount, ShortText<10>("-1/2"),
                           Comparison::NotEqual};
        r.conditions[3] = {ConditionVariable::Flag, ShortText<10>("-1"),
                           i == kMaxEvents ? Comparison::Equal : Comparison::NotEqual};
        r.hasMove = r.hasSpeedX = r.hasSpeedY = r.hasAccelX = r.hasAccelY = true;
        r.hasSize = r.hasAnimeSpeed = r.hasCharacter = r.hasFlag = true;
        r.flagOperation = FlagOperation::Set;
        r.flagValue = static_cast<std::int16_t>(i);
        r.hasEnd = i == kMaxEvents;
    }
    return script;
}

// QJSEngine needs an application object; one lives for the whole program.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "runtime_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

void BM_Run1000Frames(benchmark::State& state) {
    EnsureApplication();
    std::vector<std::string> program;
    GenerateScript(LargestRunningScript(), program);
    PageRuntime runtime;
    runtime.loadProgram(program);
    std::size_t frames = 0;
    for (auto _ : state) {
        runtime.boot();
        frames = 0;
        while (frames < 1000 && runtime.stepFrame())
            ++frames;
    }
    if (frames != 1000)
        state.SkipWithError("the program stopped before 1,000 frames");
}
BENCHMARK(BM_Run1000Frames)->Unit(benchmark::kMillisecond);

void BM_Boot(benchmark::State& state) {
    EnsureApplication();
    std::vector<std::string> program;
    GenerateScript(LargestRunningScript(), program);
    PageRuntime runtime;
    runtime.loadProgram(program);
    for (auto _ : state)
        runtime.boot();
}
BENCHMARK(BM_Boot)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
