// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_command.h"

#include "model/output_path.h"
#include "option_values.h"
#include "playback/picture_store.h"
#include "playback/preview_session.h"
#include "runtime/frame_trace.h"
#include "terminal_progress.h"
#include "tool_io.h"

#include <cstdio>
#include <functional>
#include <QGuiApplication>

namespace runivo::tool {

namespace {

constexpr int kMaxPageSide = 4096;

// The options' values into the settings, whose page and random numbers default to those of
// play so that both tell one run; what is wrong with the first value that is not one, or
// nothing.
std::string ReadSettings(const Invocation& call, AnimationSettings& settings) {
    const TraceSettings play;
    int width = play.width, height = play.height;
    quint32 seed = play.seed;
    std::string problem;
    if (const auto frames = call.value("frames"))
        problem = NumberProblem("frames", *frames, 1, kMaxExportFrames, settings.frames);
    if (const auto seedText = call.value("seed"); seedText && problem.empty())
        problem = NumberProblem<quint32>("seed", *seedText, 0, UINT32_MAX, seed);
    if (const auto size = call.value("size"); size && problem.empty())
        problem = SizeProblem(*size, kMaxPageSide, width, height);
    settings.pageSize = QSize(width, height);
    settings.randomSeed = seed;
    return problem;
}

} // namespace

std::vector<CommandOption> AnimationOptions(const char* outValueName) {
    return {{"out", outValueName, "the file to write (required)"},
            {"frames", "N",
             "how many of the program's frames, as play counts them, 1 to 10000000 (default: ten "
             "seconds of them)"},
            {"seed", "S", "the seed of Math.random, as play takes it (default 1)"},
            {"size", "WxH", "the page's size in pixels, as play takes it (default 640x480)"}};
}

int RunAnimationCommand(const Invocation& call, AnimationFormat format,
                        AnimationSettings settings) {
    const auto out = call.value("out");
    if (!out)
        return UsageError(call, "--out がありません");
    if (const std::string problem = ReadSettings(call, settings); !problem.empty())
        return UsageError(call, problem);
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    // Drawing pictures and labels needs QtGui; the other commands stay without it. Its notes
    // about the desktop it runs without (no runtime folder, no display) are not the tool's
    // output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            PrintMessage(text.toLocal8Bit().toStdString());
    });
    static int argc = 3;
    static char name[] = "runivo-tool", flag[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, flag, platform, nullptr};
    QGuiApplication application(argc, argv);

    PreviewSession session;
    if (const Status loaded = session.load(script); !loaded.ok())
        return PrintStatus(loaded);
    PictureStore pictures;
    pictures.load(OutputFolder({call.file(), {}, std::nullopt}), session.pictureNames());
    if (!call.isSet("frames"))
        settings.frames = DefaultExportFrames(script.frameTiming);
    settings.scriptFile = call.file();
    const ExportResult result = [&] {
        TerminalProgress progress(settings.frames);
        return ExportAnimation(session, pictures, format, settings, *out, std::ref(progress));
    }();
    if (!result.status.ok())
        return PrintStatus(result.status);
    // Drawn as placeholders, as the preview draws them; the author hears which.
    for (const QString& problem : pictures.problems())
        PrintMessage(problem.toStdString() + "。");
    // A frame that threw is painted as browsers show it; the author still hears of it.
    if (!result.frameError.empty())
        PrintMessage(result.frameError + "。");
    std::fprintf(stdout, "%s\n", out->c_str());
    return FinishOutput();
}

} // namespace runivo::tool
