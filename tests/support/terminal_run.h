// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace runivo::test {

// Runs runivo-tool with `args` and one of its outputs (standard output, or standard error
// with `stream` STDERR_FILENO) on a terminal, a pseudo-terminal that passes bytes through
// unchanged; returns what the terminal got.
inline std::string RunOnTerminal(std::vector<std::string> args, int stream = STDOUT_FILENO) {
    int controller = -1;
    int terminal = -1;
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&controller, &terminal, nullptr, &raw, nullptr) != 0)
        return "openpty failed";
    std::string program = std::string(RUNIVO_BIN_DIR) + "/runivo-tool";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(terminal, stream);
        if (stream != STDOUT_FILENO) {
            const int nowhere = ::open("/dev/null", O_WRONLY);
            ::dup2(nowhere, STDOUT_FILENO);
        }
        ::close(controller);
        ::close(terminal);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(terminal);
    std::string out;
    char chunk[4096];
    ssize_t n;
    // Once the tool has exited and its end is closed, reading the controller fails (EIO).
    while ((n = ::read(controller, chunk, sizeof chunk)) > 0)
        out.append(chunk, static_cast<std::size_t>(n));
    ::close(controller);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

} // namespace runivo::test
