#pragma once

#include "folder_test.h"

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace runivo::testing {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built runivo-tool through the shell with `args` (quoted by the caller), its
// standard error going to `errFile`.
inline ToolRun RunTool(const std::string& args, const std::string& errFile) {
    const std::string command =
        std::string(RUNIVO_BIN_DIR) + "/runivo-tool " + args + " 2>" + errFile;
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
        run.out.append(chunk, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadBytes(errFile);
    return run;
}

} // namespace runivo::testing
