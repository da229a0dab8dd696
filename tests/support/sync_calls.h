// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace runivo::test {

// One fsync or fdatasync the program made: the file or folder the descriptor stood for.
struct SyncCall {
    bool folder = false;
    ino_t inode = 0;
    bool operator==(const SyncCall&) const = default;
};

// The calls made since the last time they were taken, in order. A test program that links
// sync_calls.cpp has its own fsync and fdatasync in front of the C library's, which record
// each call and then make it.
std::vector<SyncCall> TakeSyncCalls();

// The calls as text, for a child process to hand back ("file 123, folder 45").
std::string SyncCallsText(const std::vector<SyncCall>& calls);

} // namespace runivo::test
