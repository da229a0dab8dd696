// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace runivo::files {

namespace {

// Wrappers where the C library's declaration differs from the table's (variadic open, a
// call that may be a fortified inline); the calls themselves bind to whatever the program
// links, so a test program's own fsync still sees them.
const SystemCalls kRealCalls = {
    .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    .openat = [](int folder, const char* name, int flags,
                 mode_t mode) { return ::openat(folder, name, flags, mode); },
    .close = [](int fd) { return ::close(fd); },
    .read = [](int fd, void* data, size_t size) { return ::read(fd, data, size); },
    .write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); },
    .fstat = [](int fd, struct stat* info) { return ::fstat(fd, info); },
    .fstatat = [](int folder, const char* name, struct stat* info,
                  int flags) { return ::fstatat(folder, name, info, flags); },
    .stat = [](const char* path, struct stat* info) { return ::stat(path, info); },
    .lstat = [](const char* path, struct stat* info) { return ::lstat(path, info); },
    .readlink = [](const char* path, char* target,
                   size_t size) { return ::readlink(path, target, size); },
    .faccessat = [](int folder, const char* name, int mode,
                    int flags) { return ::faccessat(folder, name, mode, flags); },
    .fchmod = [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
    .fchown = [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); },
    .fsync = [](int fd) { return ::fsync(fd); },
    .fallocate = [](int fd, int mode, off_t offset,
                    off_t length) { return ::fallocate(fd, mode, offset, length); },
    .posix_fallocate = [](int fd, off_t offset,
                          off_t length) { return ::posix_fallocate(fd, offset, length); },
    .ftruncate = [](int fd, off_t length) { return ::ftruncate(fd, length); },
    .linkat = [](int fromFolder, const char* from, int toFolder, const char* to,
                 int flags) { return ::linkat(fromFolder, from, toFolder, to, flags); },
    .renameat = [](int fromFolder, const char* from, int toFolder,
                   const char* to) { return ::renameat(fromFolder, from, toFolder, to); },
    .unlinkat = [](int folder, const char* name,
                   int flags) { return ::unlinkat(folder, name, flags); },
};

// The table in force for the whole process. It is a plain pointer without a lock, so it may change
// only while no other thread is making file calls.
const SystemCalls* g_calls = &kRealCalls;

} // namespace

// Gives the real table even while another is in force, so that a replacement can copy it, change
// one entry such as fsync, and leave the rest working.
const SystemCalls& RealSystemCalls() {
    return kRealCalls;
}

// Read anew at each use, so a replacement takes effect from the next call on, even for descriptors
// already open. A reference kept across a replacement would still name the earlier table.
const SystemCalls& Calls() {
    return *g_calls;
}

// The table in force is remembered before the body overwrites it, which lets replacements nest.
// Only the address of `calls` is kept in g_calls, so that table must outlive this object.
ReplacedSystemCalls::ReplacedSystemCalls(const SystemCalls& calls) : m_previous(g_calls) {
    g_calls = &calls;
}

// Replacements must end in the reverse order of their making. With A made and then B, ending B
// brings back A's table and ending A the real one; ending A first would let B put A's table back
// after A is gone.
ReplacedSystemCalls::~ReplacedSystemCalls() {
    g_calls = m_previous;
}

} // namespace runivo::files
