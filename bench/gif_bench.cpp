// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of an animated GIF at 640 x 480 per second: the program's frame and the page
// painted (the baseline), and the same with each frame encoded. Argument 0 gives the
// characters flat pictures (an exact palette), 1 pictures of many colours (giflib's
// quantizer).
#include "largest_script.h"
#include "playback/animation_export.h"
#include "playback/gif_encoder.h"
#include "playback/page_painter.h"
#include "playback/picture_store.h"
#include "playback/preview_session.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace runivo;

constexpr QSize kPage(640, 480);

struct Fixture {
    QTemporaryDir dir;
    AnimeScript script = bench::LargestRunningScript(".png");
    PreviewSession session;
    PictureStore pictures;

    explicit Fixture(bool manyColours) {
        script.fileName = QFile::encodeName(dir.filePath(QStringLiteral("s.rnv"))).toStdString();
        QImage picture(32, 32, QImage::Format_RGB32);
        for (int i = 0; i <= kMaxEvents; ++i)
            for (const std::string& name : script.records[static_cast<std::size_t>(i)].images) {
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x)
                        picture.setPixel(x, y,
                                         manyColours ? qRgb(8 * x, 8 * y, 20 * i)
                                                     : qRgb(20 * i, 255 - 20 * i, 128));
                picture.save(dir.filePath(QString::fromStdString(name)));
            }
        session.load(script);
        session.setRandomSeed(1);
        session.setPageSize(kPage);
        pictures.load(QFile::encodeName(dir.path() + '/').toStdString(), session.pictureNames());
    }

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
    auto encoder = std::make_unique<GifEncoder>(kPage);
    for (auto _ : state) {
        fixture.nextFrame(state, page);
        // A file holds at most kMaxExportFrames; the next one starts afresh, as an export does.
        if (encoder->frameCount() == kMaxExportFrames) {
            state.PauseTiming();
            encoder = std::make_unique<GifEncoder>(kPage);
            state.ResumeTiming();
        }
        if (!encoder->addFrame(page, 10).ok()) {
            state.SkipWithError("the encoder failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_frame"] =
        static_cast<double>(encoder->bytes().size()) / std::max(1, encoder->frameCount());
}
BENCHMARK(BM_RenderAndEncodeFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Pictures and placeholders are painted with QtGui's image readers and fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
