// SPDX-License-Identifier: GPL-3.0-or-later
// A whole export of 300 frames at 640 x 480 in each format, side by side in one run: GIF is
// the baseline the others are read against (time per export, and the file's size in the
// "bytes" counter). Argument 0 gives the characters flat pictures, 1 pictures of many
// colours. Playing the same frames at 10 ms a frame takes 3 s, which an export should beat.
#include "application_main.h"
#include "painted_script.h"
#include "playback/animation_export.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <QFile>
#include <QGuiApplication>

namespace {

using namespace runivo;

constexpr QSize kPage(640, 480);
constexpr int kFrames = 300;

void BM_Export(benchmark::State& state, AnimationFormat format) {
    bench::PaintedScript fixture(state.range(0) == 1, kPage);
    const std::string target =
        QFile::encodeName(
            fixture.dir.filePath(QStringLiteral("out.") + QLatin1String(FormatInfo(format).suffix)))
            .toStdString();
    for (auto _ : state) {
        const ExportResult result = ExportAnimation(fixture.session, fixture.pictures, format,
                                                    {kPage, kFrames, 1u}, target);
        if (!result.status.ok() || result.frames != kFrames) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}
BENCHMARK_CAPTURE(BM_Export, gif, AnimationFormat::Gif)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, webp, AnimationFormat::Webp)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, apng, AnimationFormat::Apng)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, webm, AnimationFormat::Webm)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, mp4, AnimationFormat::Mp4)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runivo::bench::RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
