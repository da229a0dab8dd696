// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool play FILE.rnv [--frames N] [--seed S] [--size WxH]: plays the script's program
// in the editor's runtime, as the test page plays it, and prints one JSON line per frame.
#include "command.h"
#include "option_values.h"
#include "playback/preview_session.h"
#include "runtime/frame_trace.h"
#include "tool_io.h"
#include "trace_json.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <QCoreApplication>
#include <string>

namespace runivo::tool {

namespace {

// The most frames one run prints: some hours of animation at any frame timing, and a
// bound on how long a mistyped count keeps the tool busy.
constexpr int kMaxPlayFrames = 1'000'000;
// Frames the worker runs in one go: each request costs two process switches.
constexpr int kReadAhead = 64;

// The options' values into the settings; what is wrong with the first value that is not
// one, or nothing.
std::string ReadSettings(const Invocation& call, TraceSettings& settings) {
    std::string problem;
    if (const auto frames = call.value("frames"))
        problem = NumberProblem("frames", *frames, 0, kMaxPlayFrames, settings.frames);
    if (const auto seed = call.value("seed"); seed && problem.empty())
        problem = NumberProblem<quint32>("seed", *seed, 0, UINT32_MAX, settings.seed);
    if (const auto size = call.value("size"); size && problem.empty())
        problem =
            SizeProblem(*size, std::numeric_limits<int>::max(), settings.width, settings.height);
    return problem;
}

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int PrintError(const ScriptErrorText& text) {
    return PrintStatus(RefusalStatus(text.message.toStdString()));
}

int RunPlay(const Invocation& call) {
    TraceSettings settings;
    if (const std::string problem = ReadSettings(call, settings); !problem.empty())
        return UsageError(call, problem);
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    // The session's clock and pictures need an application object.
    int argc = 1;
    char name[] = "runivo-tool";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    PreviewSession session;
    session.setGoesOnAfterError(true);
    session.setRandomSeed(settings.seed);
    if (const Status loaded = session.load(script); !loaded.ok())
        return PrintStatus(loaded);
    session.setPageSize(QSize(settings.width, settings.height));
    // A start that fails is the trial start's refusal: nothing is printed.
    if (session.error())
        return PrintError(session.errorText());
    // Each frame is printed as it comes, so that memory stays the same whatever the count.
    // A frame that throws is marked and the run goes on, as in browsers; the first such
    // error is also the tool's message and exit code.
    std::optional<ScriptErrorText> firstError;
    for (int k = 0;
         k < settings.frames && session.stepFrame(std::min(kReadAhead, settings.frames - k)); ++k) {
        std::string error;
        if (const std::optional<ScriptError>& thrown = session.frameError()) {
            const ScriptErrorText text = session.describe(*thrown);
            error = text.message.toStdString();
            if (!firstError)
                firstError = text;
        }
        PrintLine(TraceLineJson(TraceFrame{session.report(), session.counters()}, error));
    }
    if (session.error())
        return PrintError(session.errorText());
    if (firstError)
        return PrintError(*firstError);
    return FinishOutput();
}

const Registration registration{
    {"play",
     {"FILE.rnv"},
     "Plays the program as the test page does and prints one JSON line per frame; a frame "
     "that throws carries the message in \"error\" and the next one runs.",
     {{"frames", "N", "at most N frames, 0 to 1000000 (default 300); fewer when it ends"},
      {"seed", "S", "the seed of Math.random, 0 to 4294967295 (default 1)"},
      {"size", "WxH", "the page's client size in pixels (default 640x480)"}},
     RunPlay}};

} // namespace

} // namespace runivo::tool
