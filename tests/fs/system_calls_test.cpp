// SPDX-License-Identifier: GPL-3.0-or-later
// The seam in front of the Linux calls: a test puts a failing call in, the writer takes the
// failure as the real call's, and the real calls are back afterwards.
#ifdef RUNIVO_LINUX_FILE_CALLS
#include "folder_test.h"
#include "fs/file_access.h"
#include "fs/system_calls.h"

#include <cerrno>
#include <gtest/gtest.h>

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

} // namespace

#endif
