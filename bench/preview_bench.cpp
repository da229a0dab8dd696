// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the preview for a program as large as the editor makes: the runtime's step,
// the readout and trace, and painting the canvas.
#include "application_main.h"
#include "generator/generate_script.h"
#include "largest_script.h"
#include "playback/picture_store.h"
#include "playback/preview_session.h"
#include "preview/preview_canvas.h"
#include "preview/preview_dialog.h"
#include "runtime/local_page_player.h"
#include "runtime/worker_page_player.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <string>

namespace {

using namespace runivo;

// The script placed in a folder that holds its pictures (range(0) == 1) or none of them.
struct Fixture {
    QTemporaryDir dir;
    AnimeScript script = bench::LargestRunningScript(".png");
    explicit Fixture(bool withPictures) {
        script.fileName = QFile::encodeName(dir.filePath(QStringLiteral("s.rnv"))).toStdString();
        if (!withPictures)
            return;
        QImage picture(32, 32, QImage::Format_ARGB32);
        for (int i = 0; i <= kMaxEvents; ++i)
            for (const std::string& name : script.records[static_cast<std::size_t>(i)].images) {
                picture.fill(QColor(20 * i, 255 - 20 * i, 128));
                picture.save(dir.filePath(QString::fromStdString(name)));
            }
    }
    std::string folder() const { return QFile::encodeName(dir.path() + '/').toStdString(); }
};

// One frame of the session alone: range(0) == 1 through the worker process, waiting for
// its answer as play does; 2 through the worker from the event loop, as the preview asks;
// else in this process's runtime, as the preview ran before it had a worker.
void BM_SessionFrame(benchmark::State& state) {
    Fixture fixture(false);
    PreviewSession session = state.range(0) >= 1
                                 ? PreviewSession(std::make_unique<WorkerPagePlayer>())
                                 : PreviewSession(std::make_unique<LocalPagePlayer>());
    if (!session.load(fixture.script).ok()) {
        state.SkipWithError("refused");
        return;
    }
    const bool fromTheEventLoop = state.range(0) == 2;
    for (auto _ : state) {
        if (fromTheEventLoop) {
            session.stepFrameAsync([] {});
            while (session.busy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (fromTheEventLoop ? !session.running() : !session.stepFrame()) {
            state.SkipWithError("the program stopped");
            return;
        }
    }
    state.SetLabel(fromTheEventLoop      ? "worker, event loop"
                   : state.range(0) == 1 ? "worker"
                                         : "in process");
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SessionFrame)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SessionFrameAndPaint(benchmark::State& state) {
    Fixture fixture(state.range(0) == 1);
    PreviewSession session;
    if (!session.load(fixture.script).ok()) {
        state.SkipWithError("refused");
        return;
    }
    PictureStore pictures;
    pictures.load(fixture.folder(), session.pictureNames());
    PreviewCanvas canvas;
    canvas.resize(808, 608);
    canvas.setPictures(&pictures);
    canvas.setPageSize(session.pageSize());
    canvas.setTrailShown(true);
    QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (!session.stepFrame()) {
            state.SkipWithError("the program stopped");
            return;
        }
        canvas.setCharacter(session.character(), session.trail());
        QPainter painter(&target);
        canvas.paint(painter);
    }
    state.counters["missing"] = static_cast<double>(pictures.missing().size());
}
BENCHMARK(BM_SessionFrameAndPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The dialog's own frame: the clock moved on by one frame, readout, counters, trace list
// and the canvas painted as the window would.
void BM_DialogFrame(benchmark::State& state) {
    Fixture fixture(true);
    Tpreviewdialog dialog;
    dialog.resize(1200, 800);
    dialog.show();
    if (!dialog.beginPreview(fixture.script, fixture.folder() + "runivo-editor")) {
        state.SkipWithError("refused");
        return;
    }
    auto* canvas = dialog.findChild<PreviewCanvas*>(QStringLiteral("Image1"));
    QImage target(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    // The dialog does not wait for the program: the frame is over once its answer is in.
    // The event loop runs for it, but the window is painted only below, as before.
    dialog.setUpdatesEnabled(false);
    const auto answered = [&dialog] {
        while (dialog.busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    answered();
    dialog.advanceRealTime(1000);
    answered();
    for (auto _ : state) {
        dialog.advanceRealTime(100);
        answered();
        QPainter painter(&target);
        canvas->paint(painter);
    }
    if (!dialog.session().running())
        state.SkipWithError("the program stopped");
}
BENCHMARK(BM_DialogFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runivo::bench::RunBenchmarksWithApplication<QApplication>(argc, argv);
}
