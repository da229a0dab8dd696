// SPDX-License-Identifier: GPL-3.0-or-later
// The seam in front of the Linux calls: a test puts a failing call in, the writer takes the
// failure as the real call's, and the real calls are back afterwards.
#ifdef RUNIVO_LINUX_FILE_CALLS
#include "folder_test.h"
#include "fs/file_access.h"
#include "fs/system_calls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace files = runivo::files;
using runivo::test::ReadBytes;
using runivo::test::WriteBytes;

class SystemCallSeam : public runivo::test::FolderTest {
  protected:
    files::WriteOutcome save(const std::string& bytes) const {
        return files::WriteFile(path("s.rnv"), bytes, files::Temporary::UnnamedWherePossible,
                                files::Links::Follow);
    }
};

// Each failure, at its step, leaves the previous file whole and nothing beside it.
TEST_F(SystemCallSeam, AFailingCallFailsTheSaveAtItsStepAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        void (*fail)(files::SystemCalls&);
        int error;
        files::Step step;
    };
    const Case cases[] = {
        {"fsync", [](files::SystemCalls& c) { c.fsync = [](int) { return errno = EIO, -1; }; }, EIO,
         files::Step::Write},
        {"rename",
         [](files::SystemCalls& c) {
             c.renameat = [](int, const char*, int, const char*) { return errno = EXDEV, -1; };
         },
         EXDEV, files::Step::Create},
        {"write",
         [](files::SystemCalls& c) {
             c.write = [](int, const void*, size_t) -> ssize_t { return errno = ENOSPC, -1; };
         },
         ENOSPC, files::Step::Write},
    };
    for (const Case& c : cases) {
        WriteBytes(path("s.rnv"), "old");
        files::SystemCalls calls = files::RealSystemCalls();
        c.fail(calls);
        {
            const files::ReplacedSystemCalls replaced(calls);
            const files::WriteOutcome outcome = save("new");
            EXPECT_EQ(outcome.error, c.error) << c.name;
            EXPECT_EQ(outcome.step, c.step) << c.name;
        }
        EXPECT_EQ(ReadBytes(path("s.rnv")), "old") << c.name;
        EXPECT_EQ(folderContents(), std::vector<std::string>{"s.rnv"}) << c.name;
    }
    EXPECT_EQ(save("new").error, 0);
    EXPECT_EQ(ReadBytes(path("s.rnv")), "new");
}

// The writer's branches a file system here does not reach, through the seam: the rename
// refused (as in a sticky folder, for a file of another owner), a file system without
// fallocate, a disk that fills up halfway through the reservation, and a link put in the
// target's place between the rename and the write in place.
TEST_F(SystemCallSeam, TheRarerPathsOfAWriteInPlace) {
    static std::string planted; // where the racing link points (a file of its own)
    planted = path("elsewhere");
    struct Case {
        const char* name;
        void (*change)(files::SystemCalls&);
        int error;        // 0: saved in place
        const char* left; // the target's text afterwards
    };
    const Case cases[] = {
        {"rename refused with EACCES: written in place",
         [](files::SystemCalls& c) {
             c.renameat = [](int, const char*, int, const char*) { return errno = EACCES, -1; };
         },
         0, "new text"},
        {"no fallocate on this file system: the C library reserves",
         [](files::SystemCalls& c) {
             c.renameat = [](int, const char*, int, const char*) { return errno = EPERM, -1; };
             c.fallocate = [](int, int, off_t, off_t) { return errno = EOPNOTSUPP, -1; };
         },
         0, "new text"},
        {"the disk fills up halfway through the reservation",
         [](files::SystemCalls& c) {
             c.renameat = [](int, const char*, int, const char*) { return errno = EPERM, -1; };
             c.fallocate = [](int fd, int mode, off_t offset, off_t length) {
                 ::fallocate(fd, mode, offset, length / 2);
                 return errno = ENOSPC, -1;
             };
         },
         ENOSPC, "old"},
        {"a link put in the target's place before the write in place",
         [](files::SystemCalls& c) {
             c.renameat = [](int folder, const char*, int, const char* to) {
                 ::unlinkat(folder, to, 0);
                 const int planting = ::symlinkat(planted.c_str(), folder, to);
                 return errno = planting == 0 ? EPERM : errno, -1;
             };
         },
         ELOOP, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path("s.rnv"));
        WriteBytes(path("s.rnv"), "old");
        WriteBytes(planted, "elsewhere");
        files::SystemCalls calls = files::RealSystemCalls();
        c.change(calls);
        {
            const files::ReplacedSystemCalls replaced(calls);
            EXPECT_EQ(save("new text").error, c.error);
        }
        if (c.left) {
            EXPECT_EQ(ReadBytes(path("s.rnv")), c.left);
            EXPECT_EQ(std::filesystem::file_size(path("s.rnv")), std::strlen(c.left));
        }
        EXPECT_EQ(ReadBytes(planted), "elsewhere") << "nothing is written through the link";
        EXPECT_EQ(folderContents(), (std::vector<std::string>{"elsewhere", "s.rnv"}));
    }
}

} // namespace

#endif
