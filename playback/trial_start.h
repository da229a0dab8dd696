// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

namespace runivo {

struct AnimeScript;

// Starts the script's program once, in a worker process, as a page would start it: a start
// that fails (a position that reads a name without a value, an endless loop, a crash of the
// engine) stops the program in every browser, so every output refuses such a script with
// the message the preview gives, before anything is written. The generator's own refusal
// comes first. Needs no application object.
Status TrialStart(const AnimeScript& script);

} // namespace runivo
