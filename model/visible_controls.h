// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runivo {

// `text` (UTF-8) with every control character written as a visible escape, so that a
// script file's text shown on a terminal cannot move its cursor, retitle its window or
// clear it: "\x1B" for the C0 controls and DEL, "\u009B" for the C1 controls. Every other
// byte, including any that is not UTF-8, is kept as it is.
std::string VisibleControls(std::string_view text);

} // namespace runivo
