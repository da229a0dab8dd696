// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

namespace runivo {

// Shows a failure the way the program shows all of them: an Error in the error box, a
// Refusal in the plain box, each with the closing "。" added here. Nothing for Ok.
void ShowStatus(const Status& status);

} // namespace runivo
