// Start-up of the editor (every form created, the main window shown and painted) against a
// bare Qt window holding one list box, measured side by side in the same QApplication.
// The loops measure warm start-ups (fonts and styles already loaded); the fresh-process
// cases measure the first, cold start-up after QApplication, and the peak resident memory
// (VmHWM from /proc/self/status) of a child process that does only that, so neither
// figure includes the other's allocations.
#include "app/forms.h"
#include "app/startup.h"
#include "app/Unit1.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QWidget>

namespace {

void showAndSettle(QWidget& window) {
    window.show();
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

void startEditor() {
    runivo::Forms forms;
    showAndSettle(forms.main());
}

enum class Bare { Empty, Caption, Listing };

// The baseline: one list box in a plain window. Empty, it shows no text at all; with a
// caption, one Japanese button caption in the desktop's font, the least a window with a
// Japanese interface pays for fonts; with the listing, the nine lines of a new script in
// the listing's face.
void startBareWindow(Bare kind) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* list = new QListWidget(&window);
    layout->addWidget(list);
    if (kind == Bare::Caption)
        layout->addWidget(new QPushButton(QStringLiteral("編集"), &window));
    if (kind == Bare::Listing) {
        list->setFont(QFont(QStringLiteral("Noto Sans Mono CJK JP"), -1));
        list->addItems({"初期設定", "    キャラクタ         : 未定",
                        "    サイズ             : 32, 32", "    開始位置           : (0, 0)",
                        "    初期速度           : 0, 0", "    初期加速度         : 0, 0",
                        "    フレームタイミング : 100", "    アニメスピード     : 1", ""});
    }
    window.resize(550, 503);
    showAndSettle(window);
}

void start(QApplication& app, const char* which) {
    if (std::strcmp(which, "editor") == 0) {
        runivo::PrepareApplication(app); // the translations are part of a real start-up
        startEditor();
    } else if (std::strcmp(which, "bare-caption") == 0)
        startBareWindow(Bare::Caption);
    else if (std::strcmp(which, "bare-listing") == 0)
        startBareWindow(Bare::Listing);
    else
        startBareWindow(Bare::Empty);
}

long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void BM_EditorStartup(benchmark::State& state) {
    for (auto _ : state)
        startEditor();
}
BENCHMARK(BM_EditorStartup)->Unit(benchmark::kMillisecond);

void BM_BareWindowStartup(benchmark::State& state) {
    for (auto _ : state)
        startBareWindow(Bare::Empty);
}
BENCHMARK(BM_BareWindowStartup)->Unit(benchmark::kMillisecond);

void BM_BareListingWindowStartup(benchmark::State& state) {
    for (auto _ : state)
        startBareWindow(Bare::Listing);
}
BENCHMARK(BM_BareListingWindowStartup)->Unit(benchmark::kMillisecond);

// Runs this program again with "--child=<which>": a fresh process that starts the window
// once and reports the time of that first, cold start-up and its peak resident memory.
void BM_FreshProcess(benchmark::State& state, const char* which) {
    double firstMs = 0, kib = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child=") + QString::fromLatin1(which)});
        child.waitForFinished(60000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        firstMs += figures.value(0).toDouble();
        kib += figures.value(1).toDouble();
    }
    // Means over the child processes.
    state.counters["first_start_ms"] =
        benchmark::Counter(firstMs, benchmark::Counter::kAvgIterations);
    state.counters["VmHWM_KiB"] = benchmark::Counter(kib, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_FreshProcess, editor, "editor")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreshProcess, bare, "bare")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreshProcess, bare_caption, "bare-caption")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreshProcess, bare_listing, "bare-listing")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* child = nullptr;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            child = argv[i] + 8;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (child) {
        QElapsedTimer clock;
        clock.start();
        start(app, child);
        std::printf("%.3f %ld\n", double(clock.nsecsElapsed()) / 1e6, peakKiB());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
