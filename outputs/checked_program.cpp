// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_program.h"

#include "generator/generate_script.h"
#include "playback/trial_start.h"

namespace runivo {

// Builds the lines in a local list and moves them out only once TrialStart has also passed, so an
// early return cannot touch `program`.
Status CheckedProgram(const AnimeScript& script, Dialect dialect, Lines& program) {
    Lines lines;
    if (Status status = GenerateScript(script, lines, dialect); !status.ok())
        return status;
    if (Status status = TrialStart(script); !status.ok())
        return status;
    program = std::move(lines);
    return {};
}

} // namespace runivo
