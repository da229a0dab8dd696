// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program_probe.h"
#include "runtime/frame_report.h"

#include <QString>
#include <string>
#include <vector>

namespace runivo {

struct AnimeScript;

// A program error told in the script's terms: `message` names the field the user typed and
// its text and says what is wrong in Japanese; `detail` keeps the engine's own text and the
// program line for the cases the message cannot explain.
struct ScriptErrorText {
    QString message;
    QString detail;
};

// `program` is the program as GenerateScript wrote it for `script`, `probed` its preview
// copy (whose line numbers a thrown error carries; a run over the time budget carries the
// program line it last marked). A run over the budget names the frame and, where the
// markers tell, the field; a worker that ended names its signal and the frame.
ScriptErrorText DescribeScriptError(const ScriptError& error, const AnimeScript& script,
                                    const std::vector<std::string>& program,
                                    const ProbedProgram& probed);

} // namespace runivo
