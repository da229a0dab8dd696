// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of an animated GIF at 640 x 480 per second: the program's frame and the page
// painted (the baseline), and the same with each frame encoded. Argument 0 gives the
// characters flat pictures (an exact palette), 1 pictures of many colours (libimagequant).
#include "application_main.h"
#include "encoders/gif_encoder.h"
#include "painted_script.h"
#include "playback/page_painter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QGuiApplication>
#include <QImage>

namespace {

using namespace runivo;

constexpr QSize kPage(640, 480);

struct Fixture : bench::PaintedScript {
    explicit Fixture(bool manyColours) : PaintedScript(manyColours, kPage) {}

    // The next frame on the page, starting again when the program ends.
    void nextFrame(benchmark::State& state, QImage& page) {
        if (!session.stepFrame()) {
            state.PauseTiming();
            session.restart();
            session.stepFrame();
            state.ResumeTiming();
        }
        RenderPage(page, kPage, session.character(), &pictures);
    }
};

void BM_RenderFrames(benchmark::State& state) {
    Fixture fixture(state.range(0) == 1);
    QImage page;
    for (auto _ : state) {
        fixture.nextFrame(state, page);
        benchmark::DoNotOptimize(page.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RenderAndEncodeFrames(benchmark::State& state) {
    Fixture fixture(state.range(0) == 1);
    QImage page;
    // The file's bytes are counted, not kept.
    long long bytes = 0;
    auto encoder = std::make_unique<GifEncoder>(
        kPage, false,
        GifOutput{[&bytes](std::string_view written) { bytes += std::ssize(written); },
                  [](std::int64_t, std::string_view) {}});
    for (auto _ : state) {
        fixture.nextFrame(state, page);
        if (!encoder->addFrame(page, 10).ok()) {
            state.SkipWithError("the encoder failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_frame"] =
        static_cast<double>(bytes) / std::max(1, encoder->frameCount());
}
BENCHMARK(BM_RenderAndEncodeFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runivo::bench::RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
