// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runivo {

// How the text's bytes are to be read: UTF-8, or code page 932, whose bytes from 0x80 on
// are letters or halves of them and never controls.
enum class TextBytes { Utf8, Cp932 };

// `text` with every control character written as a visible escape, so that a script
// file's text shown on a terminal cannot move its cursor, retitle its window or clear it:
// "\x1B" for the C0 controls and DEL, "\u009B" for the C1 controls (in UTF-8). Every other
// byte, including any that is not UTF-8, is kept as it is.
std::string VisibleControls(std::string_view text, TextBytes bytes = TextBytes::Utf8);

} // namespace runivo
