// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

namespace runivo {

struct AnimeScript;

// Starts the script's program once, in a worker process, as a page would start it: a start
// position that fails (one that reads a name without a value, an endless loop) stops the
// program in every browser before its first frame, so every output refuses such a script
// with the message the preview gives, before anything is written. The generator's own refusal
// comes first. Makes an application object for its own time when there is none.
Status TrialStart(const AnimeScript& script);

} // namespace runivo
