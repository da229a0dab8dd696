// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the editor against a bare Qt window that shows the same Japanese texts in
// the same fonts: the menu titles, the three button captions and an empty list box in the
// listing's face, at the main window's size. Both are measured side by side in one run,
// alternating within each benchmark, and each benchmark reports the editor's figure over
// the bare window's as a ratio.
//
// - BM_StartupSideBySide: warm start-ups in this process (fonts and styles already
//   loaded): creating the window, showing it and letting it paint; same_menus_ratio is the
//   editor against a bare window whose menus hold the editor's items too, and
//   every_form_ratio an editor that creates all its forms before showing the main window.
// - BM_FreshProcessSideBySide: a fresh child process per start-up, from its start to its
//   window shown and painted, timed by this process around the child's whole run (so the
//   child's QApplication and its exit are included), and the peak resident memory
//   (VmHWM from /proc/self/status) that the child reports once its window is shown.
#include "app/forms.h"
#include "app/listing_font.h"
#include "app/startup.h"
#include "app/unit1_main_window.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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

// The start-up the program had before its dialogs were made on first use: every form
// created before the main window is shown.
void startEditorWithEveryForm() {
    runivo::Forms forms;
    benchmark::DoNotOptimize(forms.all());
    showAndSettle(forms.main());
}

// The items of the editor's menus, as plain text: what a bare window needs to build the
// same menus.
struct MenuItem {
    QString text; // empty for a separator
    QKeySequence shortcut;
    bool enabled = true;
};
struct MenuOutline {
    QString title;
    std::vector<MenuItem> items;
};

std::vector<MenuOutline> OutlineOfEditorMenus() {
    runivo::Forms forms;
    std::vector<MenuOutline> outline;
    for (QAction* menuAction : forms.main().menuBar()->actions()) {
        MenuOutline menu{menuAction->text(), {}};
        if (const QMenu* items = menuAction->menu())
            for (const QAction* item : items->actions())
                menu.items.push_back({item->isSeparator() ? QString() : item->text(),
                                      item->shortcut(), item->isEnabled()});
        outline.push_back(std::move(menu));
    }
    return outline;
}

// Filled before the side-by-side run, outside the timed starts.
std::vector<MenuOutline> g_editorMenus;

// The editor's main window at start-up as plain widgets: its title, its menu titles, its
// three disabled buttons and its empty list box in the listing's face; with `items`, the
// menus hold the editor's items too.
void buildAndShowBareWindow(bool items) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Runivo"));
    auto* outer = new QVBoxLayout(&window);
    auto* menus = new QMenuBar(&window);
    if (items) {
        for (const MenuOutline& outline : g_editorMenus) {
            QMenu* menu = menus->addMenu(outline.title);
            for (const MenuItem& item : outline.items) {
                if (item.text.isEmpty()) {
                    menu->addSeparator();
                    continue;
                }
                QAction* action = menu->addAction(item.text);
                action->setShortcut(item.shortcut);
                action->setEnabled(item.enabled);
            }
        }
    } else {
        for (const char* title : {"ファイル", "編集", "環境設定", "スクリプト作成"})
            menus->addMenu(QString::fromUtf8(title));
    }
    outer->setMenuBar(menus);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    auto* list = new QListWidget(&window);
    runivo::ApplyListingFont(*list);
    row->addWidget(list);
    auto* buttons = new QVBoxLayout;
    row->addLayout(buttons);
    for (const char* caption : {"イベント作成", "編集", "削除"}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &window);
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    window.resize(550, 503);
    showAndSettle(window);
}

void startBareWindow() {
    buildAndShowBareWindow(false);
}

void startBareWindowWithTheEditorsMenus() {
    buildAndShowBareWindow(true);
}

double millisecondsOf(void (*start)()) {
    const auto begin = Clock::now();
    start();
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// time_ratio is against the bare window with the menu titles alone; same_menus_ratio against
// the bare window whose menus hold the editor's items as well (their texts, shortcuts and
// separators), which is what the editor's menu bar has to build.
void BM_StartupSideBySide(benchmark::State& state) {
    if (g_editorMenus.empty())
        g_editorMenus = OutlineOfEditorMenus();
    // A start right after the every-form start is slower, whichever it is (the memory that
    // start gave back is taken again page by page), so the order turns round by one at
    // every iteration and each start follows each of the others as often.
    constexpr std::array<void (*)(), 4> kStarts = {
        startEditor, startBareWindow, startBareWindowWithTheEditorsMenus, startEditorWithEveryForm};
    std::array<double, 4> ms{};
    std::size_t turn = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < kStarts.size(); ++k) {
            const std::size_t which = (turn + k) % kStarts.size();
            ms[which] += millisecondsOf(kStarts[which]);
        }
        ++turn;
    }
    const auto n = static_cast<double>(state.iterations());
    const auto [editorMs, bareMs, sameMenusMs, everyFormMs] = ms;
    state.counters["editor_ms"] = editorMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["time_ratio"] = editorMs / bareMs;
    state.counters["same_menus_ratio"] = editorMs / sameMenusMs;
    state.counters["every_form_ratio"] = everyFormMs / bareMs;
}
BENCHMARK(BM_StartupSideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct ChildRun {
    double ms = 0;
    double kib = 0;
};

// Runs this program again with "--child=<which>", which starts that window once and prints
// its peak resident memory.
ChildRun runChild(const char* which) {
    QProcess child;
    const auto begin = Clock::now();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child=") + QString::fromLatin1(which)});
    child.waitForFinished(60000);
    ChildRun run;
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    run.kib = child.readAllStandardOutput().trimmed().toDouble();
    return run;
}

void BM_FreshProcessSideBySide(benchmark::State& state) {
    ChildRun editor, bare;
    for (auto _ : state) {
        const ChildRun e = runChild("editor");
        const ChildRun b = runChild("bare");
        editor.ms += e.ms;
        editor.kib += e.kib;
        bare.ms += b.ms;
        bare.kib += b.kib;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["editor_ms"] = editor.ms / n;
    state.counters["bare_ms"] = bare.ms / n;
    state.counters["time_ratio"] = editor.ms / bare.ms;
    state.counters["editor_VmHWM_KiB"] = editor.kib / n;
    state.counters["bare_VmHWM_KiB"] = bare.kib / n;
    state.counters["memory_ratio"] = editor.kib / bare.kib;
}
BENCHMARK(BM_FreshProcessSideBySide)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* child = nullptr;
    int starts = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            child = argv[i] + 8;
        // For a profiler: the child starts its window this many times, so that the cost of
        // one warm start is the difference between two runs of different counts.
        if (std::strncmp(argv[i], "--starts=", 9) == 0)
            starts = std::atoi(argv[i] + 9);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The translations and the icon are part of a real start-up; the bare window goes
    // without, as a plain Qt program would.
    const bool editor = !child || std::strcmp(child, "editor") == 0;
    if (editor)
        runivo::PrepareApplication(app);
    if (child) {
        // "bare-menus" reads the editor's menus once, before its starts.
        const bool sameMenus = std::strcmp(child, "bare-menus") == 0;
        if (sameMenus)
            g_editorMenus = OutlineOfEditorMenus();
        for (int i = 0; i < starts; ++i) {
            if (editor)
                startEditor();
            else if (sameMenus)
                startBareWindowWithTheEditorsMenus();
            else
                startBareWindow();
        }
        std::printf("%ld\n", peakKiB());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
