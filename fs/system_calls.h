// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace runivo::files {

// Every operating system call the Linux writer and reader make, as one table, so that a
// test can put a failing or slow call in front of the real one and reach the writer's rarer
// paths (a full disk at the sync, a rename that fails, a close that reports an error).
// Each entry has the C library's meaning and return value.
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    int (*openat)(int folder, const char* name, int flags, mode_t mode);
    int (*close)(int fd);
    ssize_t (*read)(int fd, void* data, size_t size);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fstat)(int fd, struct stat* info);
    int (*fstatat)(int folder, const char* name, struct stat* info, int flags);
    int (*stat)(const char* path, struct stat* info);
    int (*lstat)(const char* path, struct stat* info);
    ssize_t (*readlink)(const char* path, char* target, size_t size);
    int (*faccessat)(int folder, const char* name, int mode, int flags);
    int (*fchmod)(int fd, mode_t mode);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*fsync)(int fd);
    int (*fallocate)(int fd, int mode, off_t offset, off_t length);
    int (*posix_fallocate)(int fd, off_t offset, off_t length); // returns the error number
    int (*ftruncate)(int fd, off_t length);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*unlinkat)(int folder, const char* name, int flags);
};

// The C library's calls.
const SystemCalls& RealSystemCalls();

// The calls in use: the real ones unless a ReplacedSystemCalls is alive.
const SystemCalls& Calls();

// Puts `calls` in use for its lifetime (tests only; not thread-safe against writes running
// at the same time). A test usually copies RealSystemCalls() and changes one entry.
class ReplacedSystemCalls {
  public:
    explicit ReplacedSystemCalls(const SystemCalls& calls);
    ReplacedSystemCalls(const ReplacedSystemCalls&) = delete;
    ReplacedSystemCalls& operator=(const ReplacedSystemCalls&) = delete;
    ~ReplacedSystemCalls();

  private:
    const SystemCalls* m_previous;
};

} // namespace runivo::files
