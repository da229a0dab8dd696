// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"

#include <string>
#include <string_view>

namespace runivo {

// Whether an expression text holds "</script", "<script" or "<!--" in any letter case: no
// working expression does, and in a page any of them ends, opens or hides a script element.
bool HoldsMarkup(std::string_view expression);

// Where the first expression that the program would hold with markup stands (a start or
// move position, or a condition value in use), as the refusal names it; empty when none.
std::string MarkupInExpressions(const AnimeScript& script);

} // namespace runivo
