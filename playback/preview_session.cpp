// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_session.h"

#include "codec/cp932_codec.h"

#include <algorithm>
#include <cmath>

namespace runivo {

PreviewSession::PreviewSession() {
    m_runtime.installHostFunction(QString::fromLatin1(kFiredProbe),
                                  [this](const QJSValueList& arguments) {
                                      // The chain is if/else: the first block to run is
                                      // the only one.
                                      if (m_fired == 0 && !arguments.isEmpty())
                                          m_fired = arguments.first().toInt();
                                      return QJSValue();
                                  });
}

Status PreviewSession::load(const AnimeScript& script) {
    std::vector<std::string> program;
    if (Status status = GenerateScript(script, program); !status.ok())
        return status;
    m_script = script;
    m_program = std::move(program);
    m_probed = ProbeProgram(m_program);
    m_frameTiming = script.frameTiming;
    m_pictureNames.clear();
    m_limits.clear();
    for (int i = 0; i <= script.eventCount && i < kRecordCount; ++i) {
        const EventRecord& record = script.records[static_cast<std::size_t>(i)];
        for (const std::string& name : record.images)
            m_pictureNames.append(FromCp932(name));
        if (i > 0)
            m_limits.push_back(record.runCount);
    }
    m_runtime.loadProgram(m_probed.lines);
    restart();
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

bool PreviewSession::restart() {
    PageEnvironment environment;
    environment.clientWidth = m_pageSize.width();
    environment.clientHeight = m_pageSize.height();
    environment.randomSeed = m_randomSeed;
    m_runtime.setEnvironment(environment);
    m_clock = 0;
    m_fired = 0;
    m_runs.assign(m_limits.size(), 0);
    m_trace.reset(m_limits);
    m_trail.clear();
    const bool booted = m_runtime.boot();
    bindPage();
    m_report = m_runtime.report();
    readCharacter();
    return booted;
}

void PreviewSession::bindPage() {
    m_page = m_runtime.error() ? QJSValue() : m_runtime.evaluate(QStringLiteral("this"));
    m_image = m_page.property(QStringLiteral("cImg"));
}

double PreviewSession::pageWidth() const {
    const QJSValue w = m_page.property(QStringLiteral("w"));
    return w.isNumber() ? w.toNumber() : std::nan("");
}

double PreviewSession::pageHeight() const {
    const QJSValue h = m_page.property(QStringLiteral("h"));
    return h.isNumber() ? h.toNumber() : std::nan("");
}

void PreviewSession::readCharacter() {
    CharacterState c;
    if (m_image.isObject()) {
        const QJSValue style = m_image.property(QStringLiteral("style"));
        c.visible = m_report.visible;
        c.topLeft = QPointF(style.property(QStringLiteral("posLeft")).toNumber(),
                            style.property(QStringLiteral("posTop")).toNumber());
        c.size = QSize(std::max(0, m_image.property(QStringLiteral("width")).toInt()),
                       std::max(0, m_image.property(QStringLiteral("height")).toInt()));
        c.picture = m_report.picture;
        c.pictureIndex =
            c.picture.isEmpty() ? -1 : static_cast<int>(m_pictureNames.indexOf(c.picture));
    }
    m_character = c;
}

void PreviewSession::afterFrame(const FrameReport& report) {
    m_report = report;
    readCharacter();
    if (m_fired >= 1 && m_fired <= static_cast<int>(m_runs.size()))
        ++m_runs[static_cast<std::size_t>(m_fired - 1)];
    m_trace.push(FrameFiring{report.fc, m_fired, m_runs});
    m_fired = 0;
    if (m_character.visible) {
        if (m_trail.size() == kTrailLength)
            m_trail.pop_front();
        m_trail.push_back(m_character.topLeft);
    }
}

bool PreviewSession::stepFrame() {
    m_fired = 0;
    const std::optional<FrameReport> frame = m_runtime.stepFrame();
    if (!frame) {
        m_report = m_runtime.report();
        readCharacter();
        return false;
    }
    m_clock = static_cast<double>(m_runtime.time());
    afterFrame(*frame);
    return true;
}

int PreviewSession::advance(double virtualMs) {
    m_clock += std::max(0.0, virtualMs);
    const auto target = static_cast<qint64>(std::floor(m_clock));
    int frames = 0;
    m_fired = 0;
    while (target >= m_runtime.time()) {
        const std::optional<FrameReport> frame = m_runtime.stepFrame(target - m_runtime.time());
        if (!frame)
            break;
        afterFrame(*frame);
        ++frames;
    }
    if (!m_runtime.error())
        m_runtime.runUntil(target);
    if (frames == 0 || m_runtime.error()) {
        m_report = m_runtime.report();
        readCharacter();
    }
    return frames;
}

bool PreviewSession::running() const {
    return !m_runtime.error() && m_runtime.hasTimers();
}

bool PreviewSession::ended() const {
    return !m_runtime.error() && !m_runtime.hasTimers();
}

ScriptErrorText PreviewSession::errorText() const {
    const std::optional<ScriptError>& error = m_runtime.error();
    if (!error)
        return {};
    return DescribeScriptError(*error, m_script, m_program, m_probed);
}

} // namespace runivo
