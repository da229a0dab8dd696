// SPDX-License-Identifier: GPL-3.0-or-later
// A file written as it is made, through the safe writer's temporary file: the filler may
// seek and read back, and whatever it fails leaves the previous file whole.
#include "folder_test.h"
#include "model/safe_file.h"
#include "other_user.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace runivo;

namespace other = runivo::test;

namespace {

// Writes "header" and a body, then goes back to fill the header's first byte in, as a
// muxer does with a length, and reads the start back.
Status PatchingFiller(int fd) {
    if (::write(fd, "header-body", 11) != 11 || ::pwrite(fd, "H", 1, 0) != 1)
        return ErrorStatus("write");
    char start[6] = {};
    if (::pread(fd, start, 6, 0) != 6 || std::string(start, 6) != "Header")
        return ErrorStatus("read back");
    return {};
}

// Writes part of a file, then fails.
Status FailingFiller(int fd) {
    if (::write(fd, "half", 4) != 4)
        return ErrorStatus("write");
    return RefusalStatus("stopped");
}

// (The replacing saves run both ways, in a loop rather than as a parameter: the writer's own
// tests print TemporaryFile by a PrintTo of theirs.)
using SafeFileFrom = other::FolderTest;

} // namespace

TEST_F(SafeFileFrom, WritesWhatTheFillerMakesAndKeepsTheOldFileWhenItFails) {
    const std::string file = path("a.webp");
    for (const auto way : {TemporaryFile::UnnamedWherePossible, TemporaryFile::HiddenName})
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(
                std::string(way == TemporaryFile::HiddenName ? "hidden name " : "unnamed ") +
                (existing ? "replacing" : "new"));
            if (existing)
                other::WriteBytes(file, "old");
            ASSERT_TRUE(WriteFileSafelyFrom(file, PatchingFiller, way).ok());
            EXPECT_EQ(other::ReadBytes(file), "Header-body");
            EXPECT_EQ(folderContents(), std::vector<std::string>{"a.webp"});

            other::WriteBytes(file, "old");
            const Status failed = WriteFileSafelyFrom(file, FailingFiller, way);
            EXPECT_EQ(failed.kind, StatusKind::Refusal);
            EXPECT_EQ(failed.message, "stopped");
            EXPECT_EQ(other::ReadBytes(file), "old");
            EXPECT_EQ(folderContents(), std::vector<std::string>{"a.webp"});
            ::unlink(file.c_str());
        }
}

TEST_F(SafeFileFrom, InPlaceTheOldFileChangesOnlyOnceTheNewOneIsComplete) {
    // A writable file in a folder its user may not write: the filler's output is made
    // elsewhere first, so that a failing filler leaves the old file as it was.
    const std::string file = path("a.webp");
    other::WriteBytes(file, "a much longer old text");
    ASSERT_EQ(::chown(file.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
    EXPECT_EQ(
        other::RunAsOtherUser([&] { return WriteFileSafelyFrom(file, FailingFiller).message; }),
        "stopped");
    EXPECT_EQ(other::ReadBytes(file), "a much longer old text");
    EXPECT_EQ(
        other::RunAsOtherUser([&] { return WriteFileSafelyFrom(file, PatchingFiller).message; }),
        "");
    EXPECT_EQ(other::ReadBytes(file), "Header-body");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"a.webp"});
}

// The scratch file of a save in place goes to TMPDIR; one the user may not write (left by
// another user, as after su) sends it to /tmp rather than failing the save.
TEST_F(SafeFileFrom, InPlaceATemporaryFolderTheUserMayNotWriteIsPassedBy) {
    const std::string file = path("a.webp");
    other::WriteBytes(file, "a much longer old text");
    ASSERT_EQ(::chown(file.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    const std::string closed = path("closed");
    ASSERT_EQ(::mkdir(closed.c_str(), 0755), 0); // root's: the other user may not write it
    EXPECT_EQ(other::RunAsOtherUser([&] {
                  ::setenv("TMPDIR", closed.c_str(), 1);
                  return WriteFileSafelyFrom(file, PatchingFiller).message;
              }),
              "");
    EXPECT_EQ(other::ReadBytes(file), "Header-body");
}

TEST_F(SafeFileFrom, InAStickyFolderAnotherOwnersFileIsWrittenInPlaceWhole) {
    ASSERT_EQ(::chmod(m_dir.c_str(), 01777), 0);
    const std::string file = path("a.webp");
    other::WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    EXPECT_EQ(
        other::RunAsOtherUser([&] { return WriteFileSafelyFrom(file, PatchingFiller).message; }),
        "");
    EXPECT_EQ(other::ReadBytes(file), "Header-body");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"a.webp"});
}
