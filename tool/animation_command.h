// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"
#include "playback/animation_export.h"

#include <vector>

namespace runivo::tool {

// The options that gif and export share: the file, the frames and the run that plays them.
std::vector<CommandOption> AnimationOptions(const char* outValueName);

// Plays the script `call.file()` with the options' frames, seed and page (those of play
// unless given) into the --out file in `format`, and prints the file's name.
int RunAnimationCommand(const Invocation& call, AnimationFormat format, AnimationSettings settings);

} // namespace runivo::tool
