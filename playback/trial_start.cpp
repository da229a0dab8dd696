// SPDX-License-Identifier: GPL-3.0-or-later
#include "trial_start.h"

#include "preview_session.h"

#include <memory>
#include <QCoreApplication>

namespace runivo {

namespace {

// Whether the start stopped in the start position's lines: by an exception thrown there or by
// the time budget while it was there. A program the engine cannot even read fails wherever
// its fault lies, and is the generator's and the page's business, not the start's.
bool FailedInTheStartPosition(const ScriptError& error, const ProbedProgram& probed) {
    int line = 0;
    if (error.kind == ScriptError::Thrown && error.where == QLatin1String("program"))
        line = probed.programLine(error.line);
    else if (error.kind == ScriptError::TimedOut)
        line = error.reached;
    return probed.originOf(line).kind == LineOrigin::StartPosition;
}

} // namespace

Status TrialStart(const AnimeScript& script) {
    // Telling a malformed text compiles it in an engine of this process, which needs an
    // application object; the tool's text commands have none of their own.
    static int argc = 1;
    static char name[] = "runivo";
    static char* argv[] = {name, nullptr};
    const std::unique_ptr<QCoreApplication> application =
        QCoreApplication::instance() != nullptr ? nullptr
                                                : std::make_unique<QCoreApplication>(argc, argv);
    PreviewSession session;
    if (Status status = session.load(script); !status.ok())
        return status;
    const std::optional<ScriptError>& error = session.error();
    if (!error || !FailedInTheStartPosition(*error, session.probed()))
        return {};
    return RefusalStatus(session.errorText().message.toStdString());
}

} // namespace runivo
