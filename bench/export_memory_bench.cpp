// SPDX-License-Identifier: GPL-3.0-or-later
// An export's peak memory over its length: runivo-tool's export of 100 and of 10,000 frames
// of the many-colour scene in each format, on a page of 96 x 72 (quick) and of 320 x 240
// (where a frame's buffers pass the allocator's threshold for mapping blocks of their own),
// in a process of its own, its peak resident memory in "peak_MiB". The memory should not
// grow with the length: the frames are written to the file as they are encoded.
#include "application_main.h"
#include "model/script_file.h"
#include "painted_script.h"
#include "run_program.h"
#include "runtime/companion_path.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <QFile>
#include <QGuiApplication>

namespace {

using namespace runivo;

std::string FileIn(const QTemporaryDir& dir, const QString& name) {
    return QFile::encodeName(dir.filePath(name)).toStdString();
}

// The arguments: the frames, then the page's width (its height three quarters of it).
void BM_PeakMemory(benchmark::State& state, const char* suffix) {
    const int width = static_cast<int>(state.range(1));
    const QSize page(width, width * 3 / 4);
    bench::PaintedScript fixture(true, page);
    if (!WriteScriptFile(fixture.script.fileName, fixture.script).ok()) {
        state.SkipWithError("the script could not be written");
        return;
    }
    const std::string tool = CompanionPath(QStringLiteral("runivo-tool")).toStdString();
    const std::string out = FileIn(fixture.dir, QStringLiteral("out.") + QLatin1String(suffix));
    long long peakKiB = 0;
    for (auto _ : state)
        if (!bench::RunProgram({tool, "export", fixture.script.fileName, "--out", out, "--frames",
                                std::to_string(state.range(0)), "--size",
                                std::to_string(page.width()) + "x" + std::to_string(page.height())},
                               &peakKiB)) {
            state.SkipWithError("the export failed");
            return;
        }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}
BENCHMARK_CAPTURE(BM_PeakMemory, gif, "gif")
    ->ArgsProduct({{100, 10000}, {96, 320}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, webp, "webp")
    ->ArgsProduct({{100, 10000}, {96, 320}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, apng, "png")
    ->ArgsProduct({{100, 10000}, {96, 320}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, webm, "webm")
    ->ArgsProduct({{100, 10000}, {96, 320}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, mp4, "mp4")
    ->ArgsProduct({{100, 10000}, {96, 320}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runivo::bench::RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
