#pragma once

#include "model/anime_script.h"
#include "model/status.h"

#include <string>
#include <string_view>
#include <vector>

namespace runivo::tool {

// Reads a script file into a reset script; on an error, prints it with PrintStatus and
// returns false.
bool ReadScript(const std::string& path, AnimeScript& script);

// Reads a script file and generates its program. kExitOk, or kExitFailure with the file's
// or the generator's message already on stderr.
int GenerateFromFile(const std::string& path, std::vector<std::string>& program);

// Prints a failure as the editor would word it (the message and "。") on stderr and returns
// kExitFailure.
int PrintStatus(const Status& status);

// Writes code page 932 bytes to stdout as UTF-8.
void PrintCp932(std::string_view bytes);

// Ends a command's output: kExitOk once everything written to stdout has got there, else
// kExitFailure with a message on stderr (a full device, a closed pipe).
int FinishOutput();

} // namespace runivo::tool
