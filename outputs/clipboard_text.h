// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"
#include "model/status.h"

#include <string>

namespace runivo {

struct AnimeScript;

// The text "クリップボードに作成" delivers, in code page 932: the program, the hint and the
// picture element (with the id the current program looks up). Empty after a refusal.
struct ClipboardOutput {
    Status status;
    std::string text;
};
ClipboardOutput ClipboardText(const AnimeScript& script, Dialect dialect);

} // namespace runivo
