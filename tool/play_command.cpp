// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool play FILE.rnv [--frames N] [--seed S] [--size WxH]: plays the script's program
// in the editor's runtime, as the test page plays it, and prints one JSON line per frame.
#include "command.h"
#include "option_values.h"
#include "runtime/frame_trace.h"
#include "tool_io.h"
#include "trace_json.h"

#include <cstdio>
#include <QCoreApplication>
#include <string>

namespace runivo::tool {

namespace {

// The options' values into the settings; false for a value that is not one.
bool ReadSettings(const Invocation& call, TraceSettings& settings) {
    const auto frames = call.value("frames");
    const auto seed = call.value("seed");
    const auto size = call.value("size");
    return (!frames || (ReadNumber(*frames, settings.frames) && settings.frames >= 0)) &&
           (!seed || ReadNumber(*seed, settings.seed)) &&
           (!size || ReadSize(*size, settings.width, settings.height));
}

int RunPlay(const Invocation& call) {
    TraceSettings settings;
    if (!ReadSettings(call, settings))
        return UsageError();
    std::vector<std::string> program;
    if (const int code = GenerateFromFile(call.file(), program); code != kExitOk)
        return code;
    // The JavaScript engine needs an application object.
    int argc = 1;
    char name[] = "runivo-tool";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    const FrameTrace trace = PlayProgram(program, settings);
    for (const TraceFrame& frame : trace.frames) {
        const std::string line = TraceLineJson(frame) + '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    if (trace.error) {
        PrintMessage(trace.error->message.toStdString() + " (" + std::to_string(trace.error->line) +
                     ")");
        FinishOutput();
        return kExitFailure;
    }
    return FinishOutput();
}

const Registration registration{
    {"play",
     {"FILE.rnv"},
     "Plays the program as the test page does and prints one JSON line per frame.",
     {{"frames", "N", "at most N frames (default 300); fewer when the animation ends"},
      {"seed", "S", "the seed of Math.random, 0 to 4294967295 (default 1)"},
      {"size", "WxH", "the page's client size in pixels (default 640x480)"}},
     RunPlay}};

} // namespace

} // namespace runivo::tool
