// SPDX-License-Identifier: GPL-3.0-or-later
// The page runtime running 1,000 frames of a program as large as the editor makes: in this
// process, and through the worker process the preview, play and gif use. Their ratio is the
// cost of the process boundary.
#include "generator/generate_script.h"
#include "largest_script.h"
#include "runtime/local_page_player.h"
#include "runtime/page_runtime.h"
#include "runtime/program_text.h"
#include "runtime/worker_page_player.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <string>

namespace {

using namespace runivo;

// QJSEngine needs an application object; one lives for the whole program.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "runtime_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// The program of the largest running script; the application object exists from here on.
std::vector<std::string> LargestProgram() {
    EnsureApplication();
    std::vector<std::string> program;
    GenerateScript(bench::LargestRunningScript(".gif"), program);
    return program;
}

void BM_Run1000Frames(benchmark::State& state) {
    const std::vector<std::string> program = LargestProgram();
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

// The same frames through a player: range(0) == 0 in this process, 1 the worker process one
// frame per request (the preview), 2 the worker 64 frames per request (play and gif).
void BM_Run1000FramesThroughPlayer(benchmark::State& state) {
    PlayerSettings settings;
    settings.program = ProgramText(LargestProgram());
    settings.counterCount = 10;
    std::unique_ptr<PagePlayer> player;
    if (state.range(0) == 0)
        player = std::make_unique<LocalPagePlayer>();
    else
        player = std::make_unique<WorkerPagePlayer>();
    const int perRequest = state.range(0) == 2 ? 64 : 1;
    std::size_t frames = 0;
    for (auto _ : state) {
        player->boot(settings);
        frames = 0;
        while (frames < 1000) {
            const std::size_t got =
                player->stepFrames(std::min<int>(perRequest, static_cast<int>(1000 - frames)))
                    .size();
            if (got == 0)
                break;
            frames += got;
        }
    }
    if (frames != 1000)
        state.SkipWithError("the program stopped before 1,000 frames");
    static const char* const kLabels[] = {"in process", "worker", "worker, 64 a request"};
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_Run1000FramesThroughPlayer)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_Boot(benchmark::State& state) {
    const std::vector<std::string> program = LargestProgram();
    PageRuntime runtime;
    runtime.loadProgram(program);
    for (auto _ : state)
        runtime.boot();
}
BENCHMARK(BM_Boot)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
