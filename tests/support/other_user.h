// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace runivo::test {

// The user that access tests act as: the tests run as root, whom no permission stops.
inline uid_t OtherUserId() {
    const passwd* entry = ::getpwnam("nobody");
    return entry != nullptr ? entry->pw_uid : 65534;
}

inline gid_t OtherGroupId() {
    const passwd* entry = ::getpwnam("nobody");
    return entry != nullptr ? entry->pw_gid : 65534;
}

// Runs `work` in a child process that has dropped to OtherUserId() and returns the text it
// produced, or "child failed" when the child could not drop its privileges or died.
inline std::string RunAsOtherUser(const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "child failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(OtherGroupId()) != 0 ||
            ::setuid(OtherUserId()) != 0)
            ::_exit(3);
        const std::string result = work();
        const bool written = ::write(channel[1], result.data(), result.size()) ==
                             static_cast<ssize_t>(result.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(channel[1]);
    std::string result;
    char chunk[256];
    ssize_t n;
    while ((n = ::read(channel[0], chunk, sizeof chunk)) > 0)
        result.append(chunk, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "child failed";
    return result;
}

} // namespace runivo::test
