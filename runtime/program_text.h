// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace runivo {

// The JavaScript between the script tags of a generated program or a page holding one
// (code page 932 lines). Every line outside it, and the tags and the HTML comment
// markers, becomes an empty line, so that line n of the result is line n of the input.
// Without a script tag every line is taken.
QString ProgramText(const std::vector<std::string>& lines);

} // namespace runivo
