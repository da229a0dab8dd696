#pragma once

#include "model/script_file.h"

#include <string_view>

namespace runivo::tool {

// Shows a file error as the editor's error box would word it, on stderr, and returns
// kExitFailure.
int reportFileError(const FileStatus& status);

// Writes code page 932 bytes to stdout as UTF-8.
void printCp932(std::string_view bytes);

} // namespace runivo::tool
