// SPDX-License-Identifier: GPL-3.0-or-later
// What the build's own writer (Linux's calls, here) and the standard library's writer share,
// run over both: a build for another system gets the second, and it must keep the same
// promises where it can.
#include "folder_test.h"
#include "fs/file_access.h"
#include "fs/portable_file_access.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace stdfs = std::filesystem;
using runivo::test::ReadBytes;
using runivo::test::WriteBytes;
namespace files = runivo::files;

// Both members are plain function pointers, so a function or a lambda that captures nothing can
// fill them, and each test body reaches its pair through GetParam().
struct Way {
    const char* name;
    files::WriteOutcome (*write)(const std::string&, std::string_view, files::Links);
    int (*read)(const std::string&, std::string&, std::size_t);
};

const Way kWays[] = {
    {"Selected",
     [](const std::string& path, std::string_view bytes, files::Links links) {
         // The portable writer's signature has no Temporary argument, so this lambda fixes it here
         // to give both writers the same three parameters.
         return files::WriteFile(path, bytes, files::Temporary::UnnamedWherePossible, links);
     },
     files::ReadFile},
    {"Portable", files::portable::WriteFile, files::portable::ReadFile},
};

// FolderTest already brings in GoogleTest's Test base, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second one.
class FileAccess : public runivo::test::FolderTest, public ::testing::WithParamInterface<Way> {
  protected:
    files::WriteOutcome write(const std::string& name, std::string_view bytes,
                              files::Links links = files::Links::Follow) const {
        return GetParam().write(path(name), bytes, links);
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, FileAccess, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FileAccess, CreatesAndReplacesKeepingThePermissionBits) {
    EXPECT_EQ(write("a.htm", "first").error, 0);
    // The mode is set between the two writes, so the second must carry 0640 over to the new
    // content rather than fall back on a default for new files.
    stdfs::permissions(path("a.htm"), stdfs::perms(0640));
    EXPECT_EQ(write("a.htm", "second").error, 0);
    EXPECT_EQ(ReadBytes(path("a.htm")), "second");
    EXPECT_EQ(stdfs::status(path("a.htm")).permissions(), stdfs::perms(0640));
    // An exact match of the folder's contents also shows that no temporary file stays behind.
    EXPECT_EQ(folderContents(), std::vector<std::string>{"a.htm"});
}

// A link followed replaces the file it points to; a link replaced is itself replaced by a
// regular file, and what it pointed to (outside the folder) is left as it was.
TEST_P(FileAccess, FollowsOrReplacesALinkAsAsked) {
    const stdfs::path outside = m_dir / "outside";
    stdfs::create_directory(outside);
    stdfs::create_directory(m_dir / "pages");
    WriteBytes(outside / "kept", "outside");
    // A relative link resolves from its own folder, here pages, so "../outside/kept" reaches the
    // file created above.
    stdfs::create_symlink("../outside/kept", m_dir / "pages" / "followed.htm");
    stdfs::create_symlink("../outside/kept", m_dir / "pages" / "replaced.htm");
    stdfs::create_symlink("../outside/missing", m_dir / "pages" / "dangling.htm");

    // The replacing writes come before the following one, because "kept" must still read "outside"
    // when they are checked.
    EXPECT_EQ(write("pages/replaced.htm", "page", files::Links::Replace).error, 0);
    EXPECT_EQ(write("pages/dangling.htm", "page", files::Links::Replace).error, 0);
    EXPECT_EQ(ReadBytes(outside / "kept"), "outside");
    for (const char* name : {"replaced.htm", "dangling.htm"}) {
        const stdfs::path page = m_dir / "pages" / name;
        // symlink_status looks at the entry itself; status would follow a link left in place and
        // could still report a regular file.
        EXPECT_TRUE(stdfs::is_regular_file(stdfs::symlink_status(page))) << name;
        EXPECT_EQ(ReadBytes(page), "page") << name;
    }
    // Had the dangling link been followed, the write would have created this file.
    EXPECT_FALSE(stdfs::exists(outside / "missing"));

    EXPECT_EQ(write("pages/followed.htm", "through").error, 0);
    EXPECT_EQ(ReadBytes(outside / "kept"), "through");
    EXPECT_TRUE(stdfs::is_symlink(m_dir / "pages" / "followed.htm"));
}

TEST_P(FileAccess, RefusesWhatCannotBeWrittenAndLeavesItAlone) {
    stdfs::create_directory(m_dir / "folder");
    EXPECT_EQ(write("folder", "x").error, EACCES);
    EXPECT_EQ(write("missing/a.htm", "x").error, ENOTDIR);
    // This bypasses the fixture's write(), whose path() call would stand between the empty name
    // and the writer.
    EXPECT_EQ(GetParam().write("", "x", files::Links::Follow).error, EINVAL);
    EXPECT_TRUE(stdfs::is_directory(m_dir / "folder"));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"folder"});
}

TEST_P(FileAccess, ReadsARegularFileUpToTheLimitAndRefusesAnythingElse) {
    WriteBytes(path("a.rnv"), "abcdef");
    stdfs::create_directory(m_dir / "folder");
    std::string bytes = "untouched";
    // A limit below the file's size is no error: 4 of the 6 bytes arrive, the result is 0, and the
    // earlier text is replaced, not appended to.
    EXPECT_EQ(GetParam().read(path("a.rnv"), bytes, 4), 0);
    EXPECT_EQ(bytes, "abcd");
    EXPECT_EQ(GetParam().read(path("a.rnv"), bytes, SIZE_MAX), 0);
    EXPECT_EQ(bytes, "abcdef");
    EXPECT_EQ(GetParam().read(path("folder"), bytes, SIZE_MAX), EACCES);
    EXPECT_EQ(GetParam().read(path("none.rnv"), bytes, SIZE_MAX), ENOENT);
    // A missing folder gives ENOTDIR, while a missing file in an existing folder gives ENOENT.
    EXPECT_EQ(GetParam().read(path("none/a.rnv"), bytes, SIZE_MAX), ENOTDIR);
    // The three failed reads left the buffer as the last successful one filled it.
    EXPECT_EQ(bytes, "abcdef");
}

} // namespace
