#pragma once

#include "model/anime_script.h"
#include "model/script_file.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runivo::tool {

// Parses one script file name and any number of `option VALUE` pairs around it. The value
// must be present; `takeValue` accepts or refuses it (and any repeat of the option). False
// for anything else: a second file name, an unknown option, a missing value.
bool parseFileAndOption(const std::vector<std::string>& args, std::string_view option,
                        const std::function<bool(const std::string& value)>& takeValue,
                        std::string& path);

// Reads a script file into a reset script; on an error, prints it with PrintStatus and
// returns false.
bool readScript(const std::string& path, AnimeScript& script);

// Reads a script file and generates its program. kExitOk, or kExitFailure with the file's
// or the generator's message already on stderr.
int generateFromFile(const std::string& path, std::vector<std::string>& program);

// Prints a failure as the editor would word it (the message and "。") on stderr and returns
// kExitFailure.
int PrintStatus(const Status& status);

// Writes code page 932 bytes to stdout as UTF-8.
void printCp932(std::string_view bytes);

} // namespace runivo::tool
