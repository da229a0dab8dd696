// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "firing_trace.h"
#include "generator/generate_script.h"
#include "model/anime_script.h"
#include "program_probe.h"
#include "runtime/page_player.h"
#include "script_error_text.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace runivo {

// Where the page's picture element stands and what it shows.
struct CharacterState {
    bool visible = false;
    QPointF topLeft;       // style.posLeft, style.posTop
    QSize size;            // width, height (never negative)
    QString picture;       // src: a name of the picture table
    int pictureIndex = -1; // its index in pic, -1 before the first picture is shown
};

// Plays a script's generated program for the preview, runivo-tool play and the GIF: the
// probed copy, the firing trace, the character's place and trail, and errors told in terms
// of the script. The program runs in a worker process (WorkerPagePlayer) unless another
// player is given, so a program that hangs or crashes the engine ends in an error here.
// Time is the runtime's virtual clock; the caller decides how fast it goes.
class PreviewSession {
  public:
    static constexpr std::size_t kTrailLength = 64;

    PreviewSession();
    explicit PreviewSession(std::unique_ptr<PagePlayer> player);
    ~PreviewSession();
    PreviewSession(PreviewSession&&) noexcept;
    PreviewSession& operator=(PreviewSession&&) noexcept;

    // Generates the program; on refusal keeps nothing and returns the refusal. Otherwise
    // loads the probed copy and boots it.
    Status load(const AnimeScript& script);
    // The same without the boot, for a caller that boots with restartAsync().
    Status prepare(const AnimeScript& script);
    // The page's client size; boots again.
    void setPageSize(QSize size);
    QSize pageSize() const { return m_pageSize; }
    // The seed of the page's Math.random, as runivo-tool play takes it; without one the
    // engine's own. Boots again.
    void setRandomSeed(std::optional<quint32> seed);
    // Whether a frame that throws ends the run (the preview: the author sees the first
    // error) or only that frame, as in browsers (play and the GIF). Takes effect at the next
    // boot.
    void setGoesOnAfterError(bool goesOn) { m_goesOn = goesOn; }

    // Starts again from boot. False on a script error.
    bool restart();
    // Runs one frame (the loading wait first if it is still pending). False when no frame
    // ran: the program ended, waits for nothing, or failed. A frame that threw while the run
    // goes on after errors is a frame; frameError() tells its error. A caller that will ask
    // for more frames may let the worker run up to `readAhead` of them in one go (they are
    // handed out one per call, and the run's end shows once they are).
    bool stepFrame(int readAhead = 1);
    // Moves the clock on by `virtualMs`, running every frame that falls due; the number of
    // frames run.
    int advance(double virtualMs);

    // restart(), stepFrame() and advance() without waiting for the program, for a window
    // that must go on answering: `done` runs once the session has taken the answer (from
    // the event loop with the worker). One request at a time: busy() until then; a restart
    // ends the one still out first. A page size set with setPageSizeAsync takes effect with
    // the restart it starts.
    void restartAsync(std::function<void()> done);
    void setPageSizeAsync(QSize size, std::function<void()> done);
    void stepFrameAsync(std::function<void()> done);
    void advanceAsync(double virtualMs, std::function<void()> done);
    bool busy() const { return m_busy; }
    // Ends the request still out, whose `done` then never runs, and the worker with it, at
    // once. The next restart starts a new one.
    void stop();

    // The program as GenerateScript wrote it, and the copy that runs.
    const std::vector<std::string>& program() const { return m_program; }
    const ProbedProgram& probed() const { return m_probed; }
    // The names of the picture table (decoded), in the order of pic.
    const QStringList& pictureNames() const { return m_pictureNames; }
    // The script's frame timing: the milliseconds between two frames.
    int frameTiming() const { return m_frameTiming; }

    const FrameReport& report() const { return m_report; }
    // The last frame's run counters as the program holds them, one per event.
    const std::vector<double>& counters() const { return m_counters; }
    // The exception the last frame raised, when the run went on after it.
    const std::optional<ScriptError>& frameError() const { return m_frameError; }
    // What stopped the run, if anything did.
    const std::optional<ScriptError>& error() const;
    const CharacterState& character() const { return m_character; }
    const FiringTrace& trace() const { return m_trace; }
    // Top-left positions of the last frames, oldest first.
    const std::deque<QPointF>& trail() const { return m_trail; }
    // True while the program still has a timer to run and has not failed.
    bool running() const;
    // True once the program has ended by itself: no timer is left and nothing failed.
    bool ended() const;
    // The error as the user reads it (message empty without one).
    ScriptErrorText errorText() const;
    // Any error of this script's program as the user reads it.
    ScriptErrorText describe(const ScriptError& error) const;
    // The page's w and h as the program holds them (NaN before it has set them).
    double pageWidth() const;
    double pageHeight() const;

  private:
    // A restart's settings, the session's own state reset; nothing before a script is
    // loaded.
    std::optional<PlayerSettings> beginRestart();
    // Hands out the next frame of those run (ahead); false when there is none.
    bool takeStep(std::vector<PlayedFrame> frames);
    void takeAdvance(const std::vector<PlayedFrame>& frames);
    void afterFrame(const PlayedFrame& frame);
    void readCharacter();
    void readState();

    std::unique_ptr<PagePlayer> m_player;
    AnimeScript m_script;
    std::vector<std::string> m_program;
    ProbedProgram m_probed;
    QStringList m_pictureNames;
    std::vector<int> m_limits;
    int m_frameTiming = 0;
    QSize m_pageSize{800, 600};
    std::optional<quint32> m_randomSeed;
    bool m_goesOn = false;
    QString m_programText; // the probed copy as the page runs it
    double m_clock = 0;    // virtual milliseconds since boot, with the fraction kept
    // How often each event's block has run since boot, counted from the probe calls: the
    // program's own evc counts only events with a limit that go on running.
    std::vector<int> m_runs;
    FrameReport m_report;
    std::vector<double> m_counters;
    std::optional<ScriptError> m_frameError;
    std::deque<PlayedFrame> m_ahead; // frames run ahead, not yet handed out
    bool m_busy = false;             // an Async request is out
    CharacterState m_character;
    FiringTrace m_trace;
    std::deque<QPointF> m_trail;
};

} // namespace runivo
