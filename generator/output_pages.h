// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"

#include <string>
#include <string_view>
#include <vector>

namespace runivo {

using Lines = std::vector<std::string>;

// The clipboard text's lines: the program, the paste hint, the picture element. The current
// program's element carries `pictureId`, the id the program looks up (PictureElementId).
Lines ClipboardLines(const Lines& program, Dialect dialect = Dialect::Exact,
                     std::string_view pictureId = {});
// newpage.htm. Exact: the nine opening lines (the head declares Shift_JIS, as the test
// page's template does), the program, "</html>". Current: a page in UTF-8 (the caller
// writes it so) whose body holds the picture element and the program.
Lines NewPageLines(const Lines& program, Dialect dialect = Dialect::Exact,
                   std::string_view pictureId = {});
// testpage.htm: the template's lines, the program, "</html>".
Lines TestPageLines(Lines templateLines, const Lines& program);

// Every line followed by CR LF, the last one included.
std::string TextOfList(const Lines& lines);

inline constexpr char kNewPageName[] = "newpage.htm";
inline constexpr char kTestPageName[] = "testpage.htm";
inline constexpr char kTemplateName[] = "testsrc.txt";

} // namespace runivo
