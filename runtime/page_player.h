// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame_report.h"

#include <functional>
#include <optional>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace runivo {

// How a program is played frame by frame: its text (as ProgramText gives it), the page's
// client size and random seed (without one the engine's own Math.random), the host function
// its probe lines call with the number of the event that fired (empty: none), how many run
// counters of its evc to read (one per event of the script, whatever the program does to
// the array), and whether it goes on after an exception as browsers do.
struct PlayerSettings {
    QString program;
    int clientWidth = 640;
    int clientHeight = 480;
    std::optional<quint32> randomSeed;
    QString firedProbe;
    int counterCount = 0;
    bool goesOnAfterError = false;
};

// One frame as it left the program: its state, the event its probe reported (0: none),
// the run counters, and the exception it raised when the run goes on after errors.
struct PlayedFrame {
    FrameReport report;
    int fired = 0;
    std::vector<double> counters;
    std::optional<ScriptError> error;
};

// The program's state between frames.
struct PlayerState {
    FrameReport report;
    bool hasTimers = false;
    std::optional<ScriptError> error; // what stopped it; nothing while it may go on
    double pageWidth = 0;             // the program's w and h (NaN while not numbers)
    double pageHeight = 0;
};

// Plays a program frame by frame: in this process (LocalPagePlayer) or in a worker process
// of its own (WorkerPagePlayer), which a program that crashes the engine cannot take down.
class PagePlayer {
  public:
    virtual ~PagePlayer() = default;

    // Starts the program afresh; false when its start failed (state().error tells why).
    virtual bool boot(const PlayerSettings& settings) = 0;
    // Runs up to `count` frames, one after another; fewer when the program ended, waits for
    // nothing or stopped, or when a budget's worth of time has gone on them.
    virtual std::vector<PlayedFrame> stepFrames(int count) = 0;
    // Runs up to the next frame; nothing when none ran.
    std::optional<PlayedFrame> stepFrame() {
        std::vector<PlayedFrame> frames = stepFrames(1);
        if (frames.empty())
            return std::nullopt;
        return std::move(frames.front());
    }
    // Runs every frame due up to the virtual time `time` and moves the clock there.
    virtual std::vector<PlayedFrame> advanceTo(qint64 time) = 0;
    virtual const PlayerState& state() const = 0;

    // The same three without waiting, for a caller that must go on answering (the preview's
    // window): `done` gets the answer once the state has moved on. One request at a time. A
    // player in this process has nothing to wait for and calls `done` before it returns; the
    // worker's player calls it from the event loop.
    using FramesDone = std::function<void(std::vector<PlayedFrame>)>;
    virtual void bootAsync(const PlayerSettings& settings, std::function<void(bool)> done) {
        done(boot(settings));
    }
    virtual void stepFramesAsync(int count, FramesDone done) { done(stepFrames(count)); }
    virtual void advanceToAsync(qint64 time, FramesDone done) { done(advanceTo(time)); }
    // Ends the request still out, whose `done` then never runs, and whatever runs it, at
    // once: the next boot starts afresh.
    virtual void stop() {}
};

} // namespace runivo
