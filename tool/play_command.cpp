// runivo-tool play FILE.rnv [--frames N] [--seed S] [--size WxH]: plays the script's program
// in the editor's runtime, as the test page plays it, and prints one JSON line per frame.
#include "command.h"
#include "runtime/frame_trace.h"
#include "tool_io.h"
#include "trace_json.h"

#include <charconv>
#include <cstdio>
#include <QCoreApplication>

namespace runivo::tool {

namespace {

template <typename Number> bool ReadNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

bool ReadSize(std::string_view text, TraceSettings& settings) {
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos && ReadNumber(text.substr(0, cross), settings.width) &&
           ReadNumber(text.substr(cross + 1), settings.height) && settings.width > 0 &&
           settings.height > 0;
}

// The options' values into the settings; false for a value that is not one.
bool ReadSettings(const Invocation& call, TraceSettings& settings) {
    const auto frames = call.value("frames");
    const auto seed = call.value("seed");
    const auto size = call.value("size");
    return (!frames || (ReadNumber(*frames, settings.frames) && settings.frames >= 0)) &&
           (!seed || ReadNumber(*seed, settings.seed)) && (!size || ReadSize(*size, settings));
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
        std::fprintf(stderr, "%s (%d)\n", trace.error->message.toUtf8().constData(),
                     trace.error->line);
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
