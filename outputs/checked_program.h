// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"
#include "generator/output_pages.h"
#include "model/status.h"

namespace runivo {

struct AnimeScript;

// The program every output delivers: the generator's lines in `dialect`, after its checks
// (a character, markup in the program's texts), then started once as a page would start it
// (TrialStart). The first refusal is returned and `program` is left as it was.
Status CheckedProgram(const AnimeScript& script, Dialect dialect, Lines& program);

} // namespace runivo
