#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runivo {

using Lines = std::vector<std::string>;

// The folder output files go to: fileName up to and including its last "\", ":" or "/"
// (never the second byte of a double-byte character); for an untitled script, the same
// taken from the executable's path. Ends with its separator.
std::string OutputFolder(std::string_view fileName, std::string_view executablePath);

// The clipboard text's lines: the program, the paste hint, the picture element.
Lines ClipboardLines(const Lines& program);
// newpage.htm: the eight opening lines, the program, "</html>".
Lines NewPageLines(const Lines& program);
// testpage.htm: the template's lines, the program, "</html>".
Lines TestPageLines(Lines templateLines, const Lines& program);

// Every line followed by CR LF, the last one included.
std::string TextOfList(const Lines& lines);

inline constexpr char kNewPageName[] = "newpage.htm";
inline constexpr char kTestPageName[] = "testpage.htm";
inline constexpr char kTemplateName[] = "testsrc.txt";

} // namespace runivo
