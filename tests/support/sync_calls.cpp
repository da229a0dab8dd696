// SPDX-License-Identifier: GPL-3.0-or-later
// fsync and fdatasync defined in the test program itself: every call from the program's
// code binds to these, which note what was synced and pass the call on to the C library.
#include "sync_calls.h"

#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace runivo::test {

namespace {

std::mutex g_callsLock;
std::vector<SyncCall> g_calls;

void Note(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return;
    const std::lock_guard lock(g_callsLock);
    g_calls.push_back({S_ISDIR(info.st_mode), info.st_ino});
}

using SyncFunction = int (*)(int);

SyncFunction Next(const char* name) {
    return reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, name));
}

} // namespace

std::vector<SyncCall> TakeSyncCalls() {
    const std::lock_guard lock(g_callsLock);
    std::vector<SyncCall> calls;
    calls.swap(g_calls);
    return calls;
}

std::string SyncCallsText(const std::vector<SyncCall>& calls) {
    std::string text;
    for (const SyncCall& call : calls) {
        if (!text.empty())
            text += ", ";
        text += (call.folder ? "folder " : "file ") + std::to_string(call.inode);
    }
    return text;
}

} // namespace runivo::test

extern "C" int fsync(int fd) {
    static const auto next = runivo::test::Next("fsync");
    runivo::test::Note(fd);
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = runivo::test::Next("fdatasync");
    runivo::test::Note(fd);
    return next(fd);
}
