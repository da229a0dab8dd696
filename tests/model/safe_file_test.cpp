// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer and reader of files: what they refuse, what they keep, and that no failure
// or kill leaves a broken target or a stray file behind.
#include "folder_test.h"
#include "model/file_errors.h"
#include "model/safe_file.h"
#include "other_user.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace runivo;
namespace fs = std::filesystem;

namespace other = runivo::test;

namespace {

using other::ReadBytes;
using other::WriteBytes;

class SafeFile : public other::FolderTest {
  protected:
    // A listening-free Unix socket bound at `name`.
    void makeSocket(const std::string& name) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string where = path(name);
        ASSERT_LT(where.size(), sizeof address.sun_path);
        std::copy(where.begin(), where.end(), address.sun_path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }

    // Every kind of file that is not a regular one, by name.
    void makeSpecialFiles() {
        ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0666), 0);
        makeSocket("socket");
        fs::create_directory(path("folder"));
        fs::create_symlink(path("fifo"), path("link-to-fifo"));
        fs::create_symlink("/dev/null", path("link-to-device"));
    }
};

// A reader that opened a FIFO would wait for a writer for ever: the alarm ends the test
// program instead of hanging it.
struct HangGuard {
    HangGuard() { ::alarm(20); }
    ~HangGuard() { ::alarm(0); }
};

// The replacing saves, run both with an unnamed file and with the hidden name that file
// systems without unnamed files get.
class SafeFileBothWays : public SafeFile, public ::testing::WithParamInterface<TemporaryFile> {
  protected:
    Status save(const std::string& file, std::string_view bytes) const {
        WriteStep step{};
        return WriteFileSafely(file, bytes, step, GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, SafeFileBothWays,
                         ::testing::Values(TemporaryFile::UnnamedWherePossible,
                                           TemporaryFile::HiddenName),
                         [](const auto& info) {
                             return info.param == TemporaryFile::HiddenName ? "HiddenName"
                                                                            : "Unnamed";
                         });

} // namespace

TEST_F(SafeFile, ReadRefusesAnythingButARegularFileWithoutBlocking) {
    makeSpecialFiles();
    WriteBytes(path("plain"), "text");
    const HangGuard guard;
    for (const char* name : {"fifo", "socket", "folder", "link-to-fifo", "link-to-device"}) {
        std::string bytes = "kept";
        EXPECT_EQ(ReadFileSafely(path(name), bytes).message, kAccessDeniedMessage) << name;
        EXPECT_EQ(bytes, "kept") << name;
    }
    std::string bytes;
    ASSERT_TRUE(ReadFileSafely(path("plain"), bytes).ok());
    EXPECT_EQ(bytes, "text");
    ASSERT_TRUE(ReadFileSafely(path("plain"), bytes, 2).ok());
    EXPECT_EQ(bytes, "te");
}

TEST_F(SafeFile, ReadThroughAMissingFolderIsAnInvalidName) {
    std::string bytes;
    EXPECT_EQ(ReadFileSafely(path("missing"), bytes).message, kNotFoundMessage);
    EXPECT_EQ(ReadFileSafely(path("no-such-folder/missing"), bytes).message, kInvalidNameMessage);
}

TEST_F(SafeFile, SaveRefusesTargetsThatAreNotRegularFilesAndLeavesThemAlone) {
    makeSpecialFiles();
    const std::vector<std::string> before = folderContents();
    const HangGuard guard;
    for (const char* name : {"fifo", "socket", "folder", "link-to-fifo", "link-to-device"}) {
        WriteStep step{};
        EXPECT_EQ(WriteFileSafely(path(name), "new", step).message, kAccessDeniedMessage) << name;
        EXPECT_EQ(step, WriteStep::Create) << name;
    }
    EXPECT_EQ(folderContents(), before);
    EXPECT_TRUE(fs::is_fifo(path("fifo")));
    EXPECT_TRUE(fs::is_socket(path("socket")));
    EXPECT_TRUE(fs::is_directory(path("folder")));
    EXPECT_TRUE(fs::is_symlink(path("link-to-fifo")));
    EXPECT_TRUE(fs::is_symlink(path("link-to-device")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_P(SafeFileBothWays, SaveKeepsThePermissionsAndOwnerOfTheFileItReplaces) {
    const std::string file = path("s.rnv");
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(::chown(file.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
    ASSERT_TRUE(save(file, "new").ok());
    EXPECT_EQ(ReadBytes(file), "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_uid, other::OtherUserId());
    EXPECT_EQ(info.st_gid, other::OtherGroupId());
}

// The access cases act as another user, since root may write anything.
TEST_F(SafeFile, SaveRefusesAFileTheUserMayNotWrite) {
    ASSERT_EQ(::chown(m_dir.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
    const std::string file = path("s.rnv");
    WriteBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const std::string message =
        other::RunAsOtherUser([&] { return WriteFileSafely(file, "new").message; });
    EXPECT_EQ(message, kAccessDeniedMessage);
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"s.rnv"});
}

TEST_F(SafeFile, SaveWritesAWritableFileInAReadOnlyFolderInPlace) {
    const std::string file = path("s.rnv");
    WriteBytes(file, "a much longer old text");
    ASSERT_EQ(::chown(file.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0); // root's folder: the other user may not add to it
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const std::string message =
        other::RunAsOtherUser([&] { return WriteFileSafely(file, "new").message; });
    EXPECT_EQ(message, "");
    EXPECT_EQ(ReadBytes(file), "new");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"s.rnv"});

    // A new file there is still refused: nothing can be created in the folder.
    const std::string other = path("t.rnv");
    EXPECT_EQ(other::RunAsOtherUser([&] { return WriteFileSafely(other, "x").message; }),
              kAccessDeniedMessage);
}

TEST_F(SafeFile, SaveWritesAWritableFileOfAnotherOwnerInAStickyFolderInPlace) {
    ASSERT_EQ(::chmod(m_dir.c_str(), 01777), 0); // root's folder, open to all, as /tmp is
    const std::string file = path("s.rnv");
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    const std::string message =
        other::RunAsOtherUser([&] { return WriteFileSafely(file, "new").message; });
    EXPECT_EQ(message, "");
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"s.rnv"});
}

// The folder's path leaves room for the target's short name but not for a longer
// temporary one beside it.
TEST_P(SafeFileBothWays, SaveWorksWhereATemporaryNameWouldMakeThePathTooLong) {
    std::string folder = m_dir.string();
    const std::size_t wanted = PATH_MAX - 1 - std::string("/s.rnv").size();
    while (folder.size() < wanted) {
        const std::size_t room = wanted - folder.size() - 1;
        folder += "/" + std::string(std::min<std::size_t>(room, 200), 'd');
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder.size();
    }
    const std::string file = folder + "/s.rnv";
    ASSERT_EQ(file.size(), static_cast<std::size_t>(PATH_MAX - 1));
    ASSERT_TRUE(save(file, "first").ok());
    ASSERT_TRUE(save(file, "second").ok());
    std::string bytes;
    ASSERT_TRUE(ReadFileSafely(file, bytes).ok());
    EXPECT_EQ(bytes, "second");
}

// A process killed at random moments while it saves, again and again: the target is always
// one whole version. The complete new file holds a hidden name for the moment between the
// two calls that put it in place (no call replaces a name with an unnamed file); a kill in
// that moment leaves that one name, which the next save of the target clears. Nothing else
// is ever left, however many kills.
TEST_P(SafeFileBothWays, AKilledSaveLeavesTheTargetWholeAndNoStrayFile) {
    const std::string file = path("s.rnv");
    const std::string versions[] = {std::string(2499, 'a'), std::string(7000, 'b')};
    WriteBytes(file, versions[0]);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int kills = 0;
    for (; kills < 300 && std::chrono::steady_clock::now() < deadline; ++kills) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 1;; ++i)
                (void)save(file, versions[i % 2]);
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string now = ReadBytes(file);
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << "after kill " << kills;
        std::vector<std::string> names = folderContents();
        std::erase(names, "s.rnv");
        ASSERT_LE(names.size(), 1u) << "after kill " << kills;
        if (!names.empty()) {
            ASSERT_EQ(names.front().rfind(".runivo-", 0), 0u) << names.front();
        }
    }
    EXPECT_GE(kills, 100);
    ASSERT_TRUE(save(file, versions[0]).ok());
    EXPECT_EQ(folderContents(), std::vector<std::string>{"s.rnv"});
}
