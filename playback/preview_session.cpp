// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_session.h"

#include "codec/cp932_codec.h"
#include "runtime/program_text.h"
#include "runtime/worker_page_player.h"

#include <algorithm>
#include <cmath>

namespace runivo {

// Turns a script into its probed program, has a PagePlayer run it, and keeps what the preview
// shows of the frame last handed out. prepare() builds the program, beginRestart() clears the
// previous run and gathers the boot settings, and the player then returns batches of frames. Steps
// pass through the m_ahead queue and advances go past it; both end in afterFrame(), which updates
// report, run counts, trace and trail. While frames wait in m_ahead the player's state is already
// later than the frame shown, so error(), running() and ended() take the queue into account.
PreviewSession::PreviewSession() : PreviewSession(std::make_unique<WorkerPagePlayer>()) {}

PreviewSession::PreviewSession(std::unique_ptr<PagePlayer> player) : m_player(std::move(player)) {}

PreviewSession::~PreviewSession() = default;
PreviewSession::PreviewSession(PreviewSession&&) noexcept = default;
PreviewSession& PreviewSession::operator=(PreviewSession&&) noexcept = default;

Status PreviewSession::load(const AnimeScript& script) {
    Status status = prepare(script);
    if (status.ok())
        restart();
    return status;
}

Status PreviewSession::prepare(const AnimeScript& script) {
    // Filled as a local, so a refusal returns before any member changes. After success the old
    // run's counts and trace still stand, so a restart has to come before the next frame.
    std::vector<std::string> program;
    if (Status status = GenerateScript(script, program); !status.ok())
        return status;
    m_script = script;
    m_program = std::move(program);
    m_probed = ProbeProgram(m_program);
    m_programText = ProgramText(m_probed.lines);
    m_frameTiming = script.frameTiming;
    m_pictureNames.clear();
    m_limits.clear();
    // Record 0 holds the start settings and has pictures but no run limit; event k is record k,
    // and its limit goes to m_limits[k - 1]. With eventCount 3, four records give picture names
    // and three give limits.
    for (int i = 0; i <= script.eventCount && i < kRecordCount; ++i) {
        const EventRecord& record = script.records[static_cast<std::size_t>(i)];
        for (const std::string& name : record.images)
            m_pictureNames.append(FromCp932(name));
        if (i > 0)
            m_limits.push_back(record.runCount);
    }
    return {};
}

void PreviewSession::setPageSize(QSize size) {
    m_pageSize = size;
    restart();
}

void PreviewSession::setRandomSeed(std::optional<quint32> seed) {
    m_randomSeed = seed;
    restart();
}

std::optional<PlayerSettings> PreviewSession::beginRestart() {
    PlayerSettings settings;
    settings.program = m_programText;
    settings.clientWidth = m_pageSize.width();
    settings.clientHeight = m_pageSize.height();
    settings.randomSeed = m_randomSeed;
    settings.firedProbe = QString::fromLatin1(kFiredProbe);
    settings.counterCount = static_cast<int>(m_limits.size());
    settings.goesOnAfterError = m_goesOn;
    m_clock = 0;
    m_runs.assign(m_limits.size(), 0);
    m_trace.reset(m_limits);
    m_trail.clear();
    m_counters.clear();
    m_frameError.reset();
    m_ahead.clear();
    m_report = FrameReport();
    readCharacter();
    // Before a script is loaded there is nothing to start (and no worker to start it in).
    if (m_programText.isEmpty())
        return std::nullopt;
    return settings;
}

bool PreviewSession::restart() {
    const std::optional<PlayerSettings> settings = beginRestart();
    if (!settings)
        return false;
    const bool booted = m_player->boot(*settings);
    readState();
    return booted;
}

void PreviewSession::restartAsync(std::function<void()> done) {
    if (m_busy)
        stop();
    const std::optional<PlayerSettings> settings = beginRestart();
    if (!settings) {
        done();
        return;
    }
    // Set before the request goes out: if the player answered within the call, setting the flag
    // afterwards would leave the session busy with nothing out.
    m_busy = true;
    // The callback holds `this`, so the session must not be moved while the request is out.
    m_player->bootAsync(*settings, [this, done = std::move(done)](bool) {
        readState();
        // Cleared before `done`, which may start the next request; clearing it afterwards would
        // wipe out that request's flag.
        m_busy = false;
        done();
    });
}

void PreviewSession::setPageSizeAsync(QSize size, std::function<void()> done) {
    m_pageSize = size;
    restartAsync(std::move(done));
}

void PreviewSession::stepFrameAsync(std::function<void()> done) {
    m_busy = true;
    m_player->stepFramesAsync(1, [this, done = std::move(done)](std::vector<PlayedFrame> frames) {
        takeStep(std::move(frames));
        m_busy = false;
        done();
    });
}

void PreviewSession::advanceAsync(double virtualMs, std::function<void()> done) {
    m_ahead.clear();
    m_clock += std::max(0.0, virtualMs);
    m_busy = true;
    // The player takes whole milliseconds while m_clock keeps the fraction: three advances of 16.7
    // give the targets 16, 33 and 50, where flooring each step would reach only 48.
    m_player->advanceToAsync(static_cast<qint64>(std::floor(m_clock)),
                             [this, done = std::move(done)](std::vector<PlayedFrame> frames) {
                                 takeAdvance(frames);
                                 m_busy = false;
                                 done();
                             });
}

void PreviewSession::stop() {
    m_player->stop();
    m_busy = false;
    m_ahead.clear();
}

double PreviewSession::pageWidth() const {
    return m_player->state().pageWidth;
}

double PreviewSession::pageHeight() const {
    return m_player->state().pageHeight;
}

void PreviewSession::readCharacter() {
    CharacterState c;
    c.visible = m_report.visible;
    c.topLeft = QPointF(m_report.left, m_report.top);
    const auto side = [](double value) {
        return std::isfinite(value) ? std::clamp(static_cast<int>(value), 0, 1 << 20) : 0;
    };
    c.size = QSize(side(m_report.width), side(m_report.height));
    c.picture = m_report.picture;
    // A name that stands in the table twice gives its first index; one that is not in it gives -1,
    // like the empty name.
    c.pictureIndex = c.picture.isEmpty() ? -1 : static_cast<int>(m_pictureNames.indexOf(c.picture));
    m_character = c;
}

void PreviewSession::readState() {
    m_report = m_player->state().report;
    readCharacter();
}

void PreviewSession::afterFrame(const PlayedFrame& frame) {
    m_report = frame.report;
    m_counters = frame.counters;
    m_frameError = frame.error;
    readCharacter();
    // `fired` counts events from 1, so 2 raises m_runs[1]; 0 or a number beyond the events raises
    // nothing. This comes before the push so that the trace gets totals that include this frame.
    if (frame.fired >= 1 && frame.fired <= static_cast<int>(m_runs.size()))
        ++m_runs[static_cast<std::size_t>(frame.fired - 1)];
    m_trace.push(FrameFiring{frame.report.fc, frame.fired, m_runs});
    if (m_character.visible) {
        if (m_trail.size() == kTrailLength)
            m_trail.pop_front();
        m_trail.push_back(m_character.topLeft);
    }
}

bool PreviewSession::stepFrame(int readAhead) {
    // The player is asked only when the queue is empty: with readAhead 5, one call runs up to five
    // frames and the next calls take theirs from the queue.
    if (m_ahead.empty())
        return takeStep(m_player->stepFrames(std::max(1, readAhead)));
    return takeStep({});
}

bool PreviewSession::takeStep(std::vector<PlayedFrame> frames) {
    for (PlayedFrame& frame : frames)
        m_ahead.push_back(std::move(frame));
    if (m_ahead.empty()) {
        m_frameError.reset();
        readState();
        return false;
    }
    const PlayedFrame frame = std::move(m_ahead.front());
    m_ahead.pop_front();
    // The clock follows the frame handed out, not the last one run ahead, so it agrees with the
    // report shown.
    m_clock = static_cast<double>(frame.report.time);
    afterFrame(frame);
    return true;
}

const std::optional<ScriptError>& PreviewSession::error() const {
    static const std::optional<ScriptError> kNone;
    // An end the worker met while running ahead lies after the frames still to hand out.
    return m_ahead.empty() ? m_player->state().error : kNone;
}

int PreviewSession::advance(double virtualMs) {
    // Real-time play and frames run ahead do not mix: the preview never asks for both.
    m_ahead.clear();
    m_clock += std::max(0.0, virtualMs);
    const auto target = static_cast<qint64>(std::floor(m_clock));
    const std::vector<PlayedFrame> frames = m_player->advanceTo(target);
    takeAdvance(frames);
    return static_cast<int>(frames.size());
}

void PreviewSession::takeAdvance(const std::vector<PlayedFrame>& frames) {
    for (const PlayedFrame& frame : frames)
        afterFrame(frame);
    // With no frame run, or once the run has stopped, the player's state is newer than the last
    // frame's report. Both callers have emptied m_ahead, so error() answers for the player here.
    if (frames.empty() || error())
        readState();
}

bool PreviewSession::running() const {
    return !error() && (!m_ahead.empty() || m_player->state().hasTimers);
}

// Without an error exactly one of running() and ended() is true; with one, both are false.
bool PreviewSession::ended() const {
    return !error() && m_ahead.empty() && !m_player->state().hasTimers;
}

ScriptErrorText PreviewSession::describe(const ScriptError& error) const {
    return DescribeScriptError(error, m_script, m_program, m_probed);
}

ScriptErrorText PreviewSession::errorText() const {
    if (!error())
        return {};
    return describe(*error());
}

} // namespace runivo
