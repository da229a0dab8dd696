// SPDX-License-Identifier: GPL-3.0-or-later
// A whole export of 300 frames at 640 x 480 in each format, side by side in one run with the
// same frames through the encoders a user would otherwise pick: the ffmpeg command line
// (GIF through its palette filters, APNG, WebM, MP4) and img2webp, with comparable
// settings, from the frames painted once as PNG files. Each gives its time per export and
// the file's size ("bytes"); a GIF also its quality against the painted frames ("psnr",
// in dB). Argument 0 gives the characters flat pictures, 1 pictures of many colours. The
// export's time includes playing and painting the frames; the anchors' includes reading
// the PNG files.
// (export_memory_bench gives an export's peak memory over its length.)
#include "application_main.h"
#include "model/script_file.h"
#include "painted_script.h"
#include "playback/animation_export.h"
#include "playback/page_painter.h"
#include "run_program.h"
#include "runtime/companion_path.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <vector>

namespace {

using namespace runivo;

constexpr QSize kPage(640, 480);
constexpr int kFrames = 300;

std::string FileIn(const QTemporaryDir& dir, const QString& name) {
    return QFile::encodeName(dir.filePath(name)).toStdString();
}

// One scene's frames, painted once: as pictures, and as PNG files for the anchors.
struct Scene {
    bench::PaintedScript script;
    std::vector<QImage> pages;
    std::string pattern; // the PNG files' names, %04d counting from 0
    int frameMs = 10;

    explicit Scene(bool manyColours) : script(manyColours, kPage) {
        frameMs = std::max(1, script.session.frameTiming());
        std::filesystem::create_directory(FileIn(script.dir, QStringLiteral("frames")));
        QImage page;
        for (int k = 0; k < kFrames && script.session.stepFrame(); ++k) {
            RenderPage(page, kPage, script.session.character(), &script.pictures);
            pages.push_back(page.convertToFormat(QImage::Format_RGB32));
            pages.back().save(script.dir.filePath(
                QStringLiteral("frames/%1.png").arg(k, 4, 10, QLatin1Char('0'))));
        }
        pattern = FileIn(script.dir, QStringLiteral("frames/%04d.png"));
    }

    std::vector<std::string> frameFiles() const {
        std::vector<std::string> files;
        for (std::size_t k = 0; k < pages.size(); ++k)
            files.push_back(FileIn(
                script.dir,
                QStringLiteral("frames/%1.png").arg(static_cast<int>(k), 4, 10, QLatin1Char('0'))));
        return files;
    }
};

Scene& SceneOf(bool manyColours) {
    static std::map<bool, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[manyColours];
    if (!scene)
        scene = std::make_unique<Scene>(manyColours);
    return *scene;
}

// The mean PSNR of the GIF's frames against the painted pages, frame by frame in time
// (a GIF frame that holds several program frames is held against each).
double GifPsnr(const std::string& file, const Scene& scene) {
    QImageReader reader(QString::fromStdString(file));
    double sum = 0;
    int count = 0;
    long long shownUntil = 0;
    QImage frame;
    for (std::size_t k = 0; k < scene.pages.size(); ++k) {
        const long long at = static_cast<long long>(k) * scene.frameMs;
        while (at >= shownUntil && reader.canRead()) {
            frame = reader.read().convertToFormat(QImage::Format_RGB32);
            shownUntil += std::max(10, reader.nextImageDelay());
        }
        if (frame.isNull())
            return 0;
        double error = 0;
        const QImage& page = scene.pages[k];
        for (int y = 0; y < page.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < page.width(); ++x)
                for (const int shift : {0, 8, 16}) {
                    const int d = int(a[x] >> shift & 0xFF) - int(b[x] >> shift & 0xFF);
                    error += d * d;
                }
        }
        const double mse = error / (3.0 * page.width() * page.height());
        sum += mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
        ++count;
    }
    return count ? sum / count : 0;
}

struct Variant {
    AnimationFormat format;
    bool lossy = false;
};

void BM_Export(benchmark::State& state, Variant variant) {
    const Scene& scene = SceneOf(state.range(0) == 1);
    bench::PaintedScript fixture(state.range(0) == 1, kPage);
    const std::string target = FileIn(
        fixture.dir, QStringLiteral("out.") + QLatin1String(FormatInfo(variant.format).suffix));
    AnimationSettings settings{kPage, kFrames, 1u};
    settings.lossy = variant.lossy;
    for (auto _ : state) {
        const ExportResult result =
            ExportAnimation(fixture.session, fixture.pictures, variant.format, settings, target);
        if (!result.status.ok() || result.frames != kFrames) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
    if (variant.format == AnimationFormat::Gif)
        state.counters["psnr"] = GifPsnr(target, scene);
}
BENCHMARK_CAPTURE(BM_Export, gif, Variant{AnimationFormat::Gif})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, webp, Variant{AnimationFormat::Webp})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, webp_lossy, Variant{AnimationFormat::Webp, true})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, apng, Variant{AnimationFormat::Apng})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, webm, Variant{AnimationFormat::Webm})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, mp4, Variant{AnimationFormat::Mp4})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The anchor's command for the scene's frames into `out`, with settings comparable to the
// export's: ffmpeg's two palette filters for a GIF, its APNG with the same row prediction,
// VP9 and H.264 at the same quality and speed, and img2webp at its own defaults (lossless,
// method 4, WebPAnimEncoder's options), or mixed at the same quality.
std::vector<std::string> AnchorCommand(const std::string& format, const Scene& scene,
                                       const std::string& out) {
    const std::string rate = std::to_string(1000.0 / scene.frameMs);
    std::vector<std::string> ffmpeg = {"ffmpeg",     "-y", "-loglevel", "error",
                                       "-framerate", rate, "-i",        scene.pattern};
    const auto with = [&ffmpeg, &out](std::vector<std::string> options) {
        ffmpeg.insert(ffmpeg.end(), options.begin(), options.end());
        ffmpeg.push_back(out);
        return ffmpeg;
    };
    if (format == "gif")
        return with({"-lavfi", "split[a][b];[a]palettegen=stats_mode=diff[p];[b][p]paletteuse",
                     "-loop", "0"});
    if (format == "apng")
        return with({"-f", "apng", "-pred", "mixed", "-plays", "0"});
    if (format == "webm")
        return with({"-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-crf", "20", "-b:v", "0",
                     "-deadline", "realtime", "-cpu-used", "6", "-row-mt", "1", "-threads", "4"});
    if (format == "mp4")
        return with({"-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "veryfast", "-crf", "18",
                     "-bf", "0", "-movflags", "+faststart"});
    std::vector<std::string> img2webp = {"img2webp", "-loop", "0"};
    img2webp.insert(img2webp.end(), format == "webp"
                                        ? std::initializer_list<std::string>{"-lossless"}
                                        : std::initializer_list<std::string>{"-mixed", "-q", "90"});
    img2webp.insert(img2webp.end(), {"-d", std::to_string(scene.frameMs)});
    for (const std::string& file : scene.frameFiles())
        img2webp.push_back(file);
    img2webp.insert(img2webp.end(), {"-o", out});
    return img2webp;
}

void BM_Anchor(benchmark::State& state, const char* format) {
    const Scene& scene = SceneOf(state.range(0) == 1);
    const std::string suffix = std::string(format) == "apng"         ? "png"
                               : std::string(format) == "webp_lossy" ? "webp"
                                                                     : format;
    const std::string out =
        FileIn(scene.script.dir, QStringLiteral("anchor.") + QString::fromStdString(suffix));
    const std::vector<std::string> command =
        AnchorCommand(std::string(format) == "webp_lossy" ? "webp_lossy" : format, scene, out);
    for (auto _ : state)
        if (!bench::RunProgram(command)) {
            state.SkipWithError("the anchor's command failed (is it installed?)");
            return;
        }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
    if (std::string(format) == "gif")
        state.counters["psnr"] = GifPsnr(out, scene);
}
BENCHMARK_CAPTURE(BM_Anchor, gif, "gif")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anchor, webp, "webp")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anchor, webp_lossy, "webp_lossy")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anchor, apng, "apng")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anchor, webm, "webm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anchor, mp4, "mp4")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runivo::bench::RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
