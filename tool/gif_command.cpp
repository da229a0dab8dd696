// runivo-tool gif FILE.rnv --out F.gif [--frames N] [--size WxH]: writes the animated GIF
// that the preview's "save as GIF" writes, with the pictures from the script's folder.
#include "command.h"
#include "generator/output_pages.h"
#include "preview/gif_export.h"
#include "preview/picture_store.h"
#include "preview/preview_session.h"
#include "tool_io.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <QGuiApplication>

namespace runivo::tool {

namespace {

constexpr int kMaxPageSide = 4096;

std::optional<int> numberIn(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// "WxH", each side 1 .. kMaxPageSide.
std::optional<QSize> sizeIn(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = numberIn(text.substr(0, x), 1, kMaxPageSide);
    const auto height = numberIn(text.substr(x + 1), 1, kMaxPageSide);
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

int runGif(const Invocation& call) {
    const std::optional<std::string> out = call.value("out");
    const std::optional<std::string> framesText = call.value("frames");
    const std::optional<std::string> sizeText = call.value("size");
    const std::optional<int> frames =
        framesText ? numberIn(*framesText, 1, kMaxGifFrames) : std::nullopt;
    const std::optional<QSize> size = sizeText ? sizeIn(*sizeText) : QSize(800, 600);
    if (!out || (framesText && !frames) || !size)
        return UsageError();
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    // Drawing pictures and labels needs QtGui; the other commands stay without it. Its notes
    // about the desktop it runs without (no runtime folder, no display) are not the tool's
    // output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    static int argc = 3;
    static char name[] = "runivo-tool", flag[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, flag, platform, nullptr};
    QGuiApplication application(argc, argv);

    PreviewSession session;
    if (const Status loaded = session.load(script); !loaded.ok())
        return PrintStatus(loaded);
    PictureStore pictures;
    pictures.load(OutputFolder(call.file(), {}), session.pictureNames());
    const GifSettings settings{*size, frames.value_or(DefaultGifFrames(script.frameTiming))};
    const GifResult result = ExportGif(session, pictures, settings, *out);
    if (!result.status.ok())
        return PrintStatus(result.status);
    std::fprintf(stdout, "%s\n", out->c_str());
    return FinishOutput();
}

const Registration registration{
    {"gif",
     {"FILE.rnv"},
     "Writes the animated GIF that \"GIFに保存 ...\" of the preview writes and prints its name.",
     {{"out", "F.gif", "the file to write (required)"},
      {"frames", "N", "how many frames, 1 to 1000 (default: ten seconds of them)"},
      {"size", "WxH", "the page's size in pixels (default: 800x600)"}},
     runGif}};

} // namespace

} // namespace runivo::tool
