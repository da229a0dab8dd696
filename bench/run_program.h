// SPDX-License-Identifier: GPL-3.0-or-later
// A program run to its end from a benchmark, as the anchors' command lines and the
// exports measured from outside are.
#pragma once

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace runivo::bench {

// Runs a program to its end, its output thrown away; false when it fails. `peakKiB` gets
// the largest resident memory the program itself reached (its VmHWM, read while it runs:
// the rusage of a child counts the parent's memory it was started from).
inline bool RunProgram(std::vector<std::string> args, long long* peakKiB = nullptr) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    int exit = 0;
    long long peak = 0;
    while (::waitpid(pid, &exit, WNOHANG) == 0) {
        if (peakKiB) {
            std::ifstream in(status);
            for (std::string line; std::getline(in, line);)
                if (line.rfind("VmHWM:", 0) == 0)
                    peak = std::max(peak, std::stoll(line.substr(6)));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(peakKiB ? 5 : 1));
    }
    if (peakKiB)
        *peakKiB = peak;
    return WIFEXITED(exit) && WEXITSTATUS(exit) == 0;
}

} // namespace runivo::bench
