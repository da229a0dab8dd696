// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_page_player.h"

#include <chrono>
#include <cmath>

namespace runivo {

namespace {

double NumberOrNan(const QJSValue& value) {
    return value.isNumber() ? value.toNumber() : std::nan("");
}

} // namespace

LocalPagePlayer::LocalPagePlayer() = default;

bool LocalPagePlayer::boot(const PlayerSettings& settings) {
    if (!settings.firedProbe.isEmpty() && settings.firedProbe != m_settings.firedProbe)
        m_runtime.installHostFunction(settings.firedProbe, [this](const QJSValueList& arguments) {
            // The chain is if/else: the first block to run is the only one.
            if (m_fired == 0 && !arguments.isEmpty())
                m_fired = arguments.first().toInt();
            return QJSValue();
        });
    m_settings = settings;
    PageEnvironment environment;
    environment.clientWidth = settings.clientWidth;
    environment.clientHeight = settings.clientHeight;
    environment.randomSeed = settings.randomSeed;
    m_runtime.setEnvironment(environment);
    m_runtime.setGoesOnAfterError(settings.goesOnAfterError);
    m_runtime.loadProgramText(settings.program);
    m_fired = 0;
    const bool booted = m_runtime.boot([this] { readState(); });
    readError();
    return booted;
}

PlayedFrame LocalPagePlayer::frameOf(const FrameReport& report) {
    PlayedFrame frame;
    frame.report = report;
    frame.fired = m_fired;
    const QJSValue evc = m_runtime.globalValue(QStringLiteral("evc"));
    frame.counters.reserve(static_cast<std::size_t>(m_settings.counterCount));
    for (int i = 0; i < m_settings.counterCount; ++i)
        frame.counters.push_back(evc.property(static_cast<quint32>(i)).toNumber());
    frame.error = m_runtime.error();
    return frame;
}

std::optional<PlayedFrame> LocalPagePlayer::step(qint64 maxWait) {
    std::optional<PlayedFrame> frame;
    // The frame, its results and the state after it in one budget.
    m_runtime.runWithinBudget([&] {
        m_fired = 0;
        if (const std::optional<FrameReport> report = m_runtime.stepFrame(maxWait))
            frame = frameOf(*report);
        readState();
    });
    readError();
    // A frame whose results took the rest of the budget ran over it.
    if (frame && m_state.error && m_state.error->kind == ScriptError::TimedOut) {
        m_state.error->frame = m_runtime.framesRun();
        frame.reset();
    }
    return frame;
}

std::vector<PlayedFrame> LocalPagePlayer::stepFrames(int count) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<PlayedFrame> frames;
    while (static_cast<int>(frames.size()) < count &&
           (frames.empty() || std::chrono::steady_clock::now() - start <= kFrameBudget)) {
        std::optional<PlayedFrame> frame = step(PageRuntime::kDefaultFrameWait);
        if (!frame)
            break;
        frames.push_back(std::move(*frame));
    }
    return frames;
}

std::vector<PlayedFrame> LocalPagePlayer::advanceTo(qint64 time) {
    // Each frame has its own budget, and the whole advance stops taking frames after one
    // budget's worth of them: the caller asks again, so that an answer never waits on an
    // unbounded number of slow frames.
    const auto start = std::chrono::steady_clock::now();
    std::vector<PlayedFrame> frames;
    bool cutShort = false;
    while (time >= m_runtime.time() && !m_runtime.error()) {
        if (std::chrono::steady_clock::now() - start > kFrameBudget) {
            cutShort = true;
            break;
        }
        std::optional<PlayedFrame> frame = step(time - m_runtime.time());
        if (!frame)
            break;
        frames.push_back(std::move(*frame));
    }
    // What is left due before `time` holds no frame: the other timers run and the clock
    // moves there.
    m_runtime.runWithinBudget([&] {
        if (!cutShort && !m_runtime.error())
            m_runtime.runUntil(time);
        readState();
    });
    readError();
    return frames;
}

void LocalPagePlayer::readState() {
    m_state.report = m_runtime.report();
    m_state.pageWidth = NumberOrNan(m_runtime.globalValue(QStringLiteral("w")));
    m_state.pageHeight = NumberOrNan(m_runtime.globalValue(QStringLiteral("h")));
}

void LocalPagePlayer::readError() {
    m_state.hasTimers = m_runtime.hasTimers();
    m_state.error = m_runtime.error();
    // An exception the run goes on after is the frame's, not the run's end.
    if (m_settings.goesOnAfterError && m_state.error &&
        m_state.error->kind == ScriptError::Thrown && m_state.hasTimers &&
        m_runtime.framesRun() > 0)
        m_state.error.reset();
}

} // namespace runivo
