// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame_report.h"
#include "frame_watchdog.h"
#include "page_environment.h"
#include "page_host.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QJSValue>
#include <string>
#include <vector>

class QJSEngine;

namespace runivo {

// Runs a generated program in a small page of the browser it was written for: navigator,
// document.body's client size, the cImg picture element, Image, setInterval and
// clearInterval with code strings, and status; and, for the program made for today's
// browsers, what that one uses: window.addEventListener("load"), document.getElementById,
// document.documentElement, function timers and style.left/top in CSS pixels. Time is virtual: each
// step runs the timer that is due next and moves the clock to its time, so runs are deterministic
// and never sleep. Needs a QCoreApplication.
//
// A script error stops the run: the error is kept (error()) and nothing runs until the
// next boot(), unless the runtime goes on after errors as browsers do (setGoesOnAfterError):
// then an exception ends only the timer's run that raised it. A start or a step that runs
// over the time budget (kFrameBudget) is interrupted and ends the run with a TimedOut error;
// its line is the last value the program gave the marker global kReachedMarker, if any.
class PageRuntime {
  public:
    // The code of the timer whose runs count as frames.
    static constexpr char kFrameCode[] = "doframe()";
    // The function the current program's frame timer runs.
    static constexpr char kFrameFunction[] = "doframe";
    // How long stepFrame() waits for a frame by default (virtual milliseconds): a virtual
    // day, far beyond the longest frame timing a script can hold (65,535 ms). The clock is
    // virtual, so waiting costs nothing; only the time budget bounds real time.
    static constexpr qint64 kDefaultFrameWait = 24LL * 60 * 60 * 1000;

    explicit PageRuntime(PageEnvironment environment = {});
    ~PageRuntime();
    PageRuntime(const PageRuntime&) = delete;
    PageRuntime& operator=(const PageRuntime&) = delete;

    // The program: code page 932 lines, as GenerateScript writes them or a page holding them.
    void loadProgram(const std::vector<std::string>& lines);
    void loadProgramText(const QString& text);
    // Takes effect at the next boot().
    void setEnvironment(PageEnvironment environment);
    // Whether an exception ends only the run of the timer that raised it, as in browsers:
    // stepFrame() then returns the frame that threw (error() tells it until the next step).
    void setGoesOnAfterError(bool goesOn) { m_goesOn = goesOn; }

    // Starts afresh: a new engine and page, the program's text, then boot(). False on a
    // script error. `readResults`, when given, runs within the start's budget once it is
    // over (runWithinBudget), on the new engine.
    bool boot(const std::function<void()>& readResults = {});
    bool restart() { return boot(); }

    // Runs timers until the frame timer has run once (its report), or nothing: no timer is
    // left, none is due within `maxWait` of the current time (the clock stays), or an error.
    std::optional<FrameReport> stepFrame(qint64 maxWait = kDefaultFrameWait);
    // Runs every timer due up to `time` and moves the clock there; the frames' reports.
    std::vector<FrameReport> runUntil(qint64 time);

    // The state now, as a frame report would give it.
    FrameReport report() const;
    QString status() const;
    qint64 time() const { return m_now; }
    bool frameTimerRunning() const;
    bool hasTimers() const;
    const std::optional<ScriptError>& error() const { return m_error; }
    // Frames the frame timer has run since boot, those that threw included.
    int framesRun() const { return m_framesRun; }
    // A global of the page (undefined before the first boot); nothing of the program runs.
    QJSValue globalValue(const QString& name) const;

    // Makes `name` a global function of the page that calls `function`, from this engine on
    // and after every boot, so that a caller's copy of the program can report to it.
    void installHostFunction(const QString& name, HostFunction function);

    // Evaluates global code in the page (undefined before the first boot). An exception is
    // kept as error() and returned.
    QJSValue evaluate(const QString& code);

    // Runs `work` within the one time budget of the start or step it wraps: reading a
    // frame's results may run the program's code too (a valueOf, a getter), so whoever reads
    // them counts the reads with the frame. Past the budget the engine stays interrupted
    // until `work` returns, so that the reads left end at once, and the run ends TimedOut.
    void runWithinBudget(const std::function<void()>& work);

  private:
    void createPage();
    void installFunction(const QString& name);
    // Evaluates global code; an exception becomes error().
    QJSValue run(const QString& code, const QString& fileName, int line = 1);
    QJSValue global(const char* name) const;
    // The timer due next, if any runs; runTimer() runs it and tells whether it was the
    // frame timer.
    std::optional<std::size_t> nextTimer() const;
    qint64 dueOf(std::size_t index) const;
    bool runTimer(std::size_t index);
    // Runs `work` within the time budget (once, however deeply nested); an interruption
    // becomes a TimedOut error.
    template <typename Work> auto withinBudget(Work work);
    void markTimedOut();
    int reachedMarker() const;
    // Drops an exception that ended a timer's run, when the run goes on after it.
    void forgetThrownError();

    PageEnvironment m_environment;
    QString m_program;
    std::map<QString, HostFunction> m_functions;
    qint64 m_now = 0;
    int m_framesRun = 0;
    bool m_goesOn = false;
    bool m_bootFailed = false;
    std::optional<ScriptError> m_error;
    FrameWatchdog m_watchdog;
    // The engine refers to the host, so it is declared after it and destroyed first.
    std::unique_ptr<PageHost> m_host;
    std::unique_ptr<QJSEngine> m_engine;
    // Held for the engine's life: besides sparing a look-up, a value that always lives keeps
    // the engine from giving back and mapping anew the memory of its C++ handles whenever
    // the last temporary one goes, which otherwise costs more than a frame.
    QJSValue m_global;
};

} // namespace runivo
