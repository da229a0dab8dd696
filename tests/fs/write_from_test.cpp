// SPDX-License-Identifier: GPL-3.0-or-later
// A file written by a filler as it is made, in both writers: the filler may seek back, and
// a failing one leaves the previous file whole and nothing beside it.
#include "folder_test.h"
#include "fs/file_access.h"
#include "fs/portable_file_access.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace files = runivo::files;
using runivo::test::ReadBytes;
using runivo::test::WriteBytes;

using WriteFrom = files::WriteOutcome (*)(const std::string&, const files::Filler&);

struct Way {
    const char* name;
    WriteFrom write;
};

// Each lambda fixes the options its writer takes, and both follow links, so the test passes only a
// path and a filler.
const Way kWays[] = {
    {"Selected",
     [](const std::string& path, const files::Filler& fill) {
         return files::WriteFileFrom(path, fill, files::Temporary::UnnamedWherePossible,
                                     files::Links::Follow);
     }},
    {"Portable",
     [](const std::string& path, const files::Filler& fill) {
         return files::portable::WriteFileFrom(path, fill, files::Links::Follow);
     }},
};

class WriteFileFrom : public runivo::test::FolderTest, public ::testing::WithParamInterface<Way> {};

INSTANTIATE_TEST_SUITE_P(Ways, WriteFileFrom, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(WriteFileFrom, WritesWhatTheFillerMakesOrKeepsThePreviousFile) {
    const std::string file = path("a.webp");
    WriteBytes(file, "old");
    // A filler returns 0 for success or an errno value. This one puts four bytes in the file
    // before giving up, so there is partial output to discard, and ECANCELED must come back
    // unchanged; EIO would show that the write itself had failed.
    const files::Filler failing = [](int fd) {
        return ::write(fd, "half", 4) == 4 ? ECANCELED : EIO;
    };
    const files::WriteOutcome failed = GetParam().write(file, failing);
    EXPECT_EQ(failed.error, ECANCELED);
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"a.webp"});

    // pwrite changes the byte at offset 0 after all 11 are written, turning "length-body" into
    // "Length-body", as a format does whose header is known only at the end. This needs a
    // descriptor that allows writing at an offset.
    const files::Filler patching = [](int fd) {
        return ::write(fd, "length-body", 11) == 11 && ::pwrite(fd, "L", 1, 0) == 1 ? 0 : EIO;
    };
    EXPECT_EQ(GetParam().write(file, patching).error, 0);
    EXPECT_EQ(ReadBytes(file), "Length-body");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"a.webp"});
}

} // namespace
