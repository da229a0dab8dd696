// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_trace.h"

#include "page_runtime.h"

#include <QJSValue>

namespace runivo {

namespace {

// Plays a program from its load up to the frame limit in a fresh page runtime, pairing each
// frame's state with the run counters read right after it. The error is copied from the runtime at
// the end, so a start that failed gives a trace without frames.
std::vector<double> countersOf(PageRuntime& runtime) {
    const QJSValue evc = runtime.evaluate(QStringLiteral("evc"));
    std::vector<double> counters;
    const int length = evc.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; ++i)
        counters.push_back(evc.property(static_cast<quint32>(i)).toNumber());
    return counters;
}

} // namespace

FrameTrace PlayProgram(const std::vector<std::string>& lines, const TraceSettings& settings) {
    PageEnvironment environment;
    environment.clientWidth = settings.width;
    environment.clientHeight = settings.height;
    environment.randomSeed = settings.seed;
    PageRuntime runtime(environment);
    runtime.loadProgram(lines);
    FrameTrace trace;
    if (runtime.boot()) {
        while (static_cast<int>(trace.frames.size()) < settings.frames) {
            // Empty when no further frame comes: the program has ended, waits too long or was
            // stopped.
            const auto report = runtime.stepFrame();
            if (!report)
                break;
            trace.frames.push_back({*report, countersOf(runtime)});
        }
    }
    trace.error = runtime.error();
    return trace;
}

} // namespace runivo
