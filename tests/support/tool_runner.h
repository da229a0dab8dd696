// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_size_limit.h"
#include "folder_test.h"
#include "japanese_desktop.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace runivo::test {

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

// Runs the built runivo-tool with `args` as the exact bytes given, no shell between, its
// output caught in files in the folder `dir`; standard output goes to `stdoutPath` instead
// when one is given (out stays empty then). With `fileSizeLimit`, no file of the tool may
// grow beyond that many bytes; the tool starts with the default action for going past it (a
// signal that ends it), as from a shell, even where this test program ignores that signal.
inline ToolRun RunTool(std::vector<std::string> args, const std::string& dir,
                       const std::string& stdoutPath = {},
                       std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    const std::string program = std::string(RUNIVO_BIN_DIR) + "/runivo-tool";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string outPath = stdoutPath.empty() ? dir + "/tool-stdout" : stdoutPath;
    const std::string errPath = dir + "/tool-stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t fileSizeSignal;
    sigemptyset(&fileSizeSignal);
    sigaddset(&fileSizeSignal, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &fileSizeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    ToolRun result;
    pid_t pid = 0;
    std::optional<FileSizeLimit> limit; // the child takes this process's limit with it
    if (fileSizeLimit)
        limit.emplace(*fileSizeLimit);
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    limit.reset();
    if (spawned == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (stdoutPath.empty()) {
        result.out = ReadBytes(outPath);
        std::remove(outPath.c_str());
    }
    result.err = ReadBytes(errPath);
    std::remove(errPath.c_str());
    return result;
}

} // namespace runivo::test
