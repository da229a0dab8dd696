// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer and reader of files: what they refuse, what they keep, and that no failure
// or kill leaves a broken target or a stray file behind.
#include "file_size_limit.h"
#include "folder_test.h"
#include "model/file_errors.h"
#include "model/safe_file.h"
#include "other_user.h"
#include "small_disk.h"
#include "sync_calls.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace runivo;
namespace fs = std::filesystem;

namespace other = runivo::test;

// The way's name in the tests' names and output, rather than the value's bytes.
namespace runivo {
void PrintTo(TemporaryFile way, std::ostream* out) {
    *out << (way == TemporaryFile::HiddenName ? "HiddenName" : "Unnamed");
}
} // namespace runivo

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
        fs::create_symlink(path("socket"), path("link-to-socket"));
    }

    // The inode of `file` (0 when there is none).
    static ino_t InodeOf(const std::string& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    }
};

// The entries of `folder` by name, sorted.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

} // namespace

TEST_F(SafeFile, ReadRefusesAnythingButARegularFileWithoutBlocking) {
    makeSpecialFiles();
    WriteBytes(path("plain"), "text");
    const HangGuard guard;
    for (const char* name : {"fifo", "socket", "folder", "link-to-fifo", "link-to-socket"}) {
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

// A read that refuses what is longer than its limit counts the bytes as they come: a
// pseudo-file says it is empty and a sparse file may be larger than memory; both are
// refused, and quickly, and the caller's bytes stay as they were.
TEST_F(SafeFile, ReadRefusesAFileLongerThanItsLimitWhileReading) {
    WriteBytes(path("plain"), "text");
    ASSERT_EQ(::symlink("/proc/self/pagemap", path("pagemap").c_str()), 0);
    {
        const int fd = ::open(path("sparse").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{8} << 30), 0);
        ::close(fd);
    }
    constexpr std::size_t kMiB = 1 << 20;
    struct Case {
        const char* name;
        std::size_t limit;
        bool refused;
    } const cases[] = {
        {"plain", 4, false},
        {"plain", 3, true},
        {"pagemap", 16 * kMiB, true},
        {"sparse", 16 * kMiB, true},
    };
    for (const Case& c : cases) {
        std::string bytes = "kept";
        const Status status = ReadFileSafely(path(c.name), bytes, c.limit, Overlong::Refuse);
        if (c.refused) {
            EXPECT_EQ(status.message, kTooLargeMessage) << c.name;
            EXPECT_TRUE(bytes == "kept") << c.name << " read " << bytes.size() << " bytes";
        } else {
            EXPECT_TRUE(status.ok()) << c.name << status.message;
            EXPECT_EQ(bytes, "text");
        }
    }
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
    for (const char* name : {"fifo", "socket", "folder", "link-to-fifo", "link-to-socket"}) {
        WriteStep step{};
        EXPECT_EQ(WriteFileSafely(path(name), "new", step).message, kAccessDeniedMessage) << name;
        EXPECT_EQ(step, WriteStep::Create) << name;
    }
    EXPECT_EQ(folderContents(), before);
    EXPECT_TRUE(fs::is_fifo(path("fifo")));
    EXPECT_TRUE(fs::is_socket(path("socket")));
    EXPECT_TRUE(fs::is_directory(path("folder")));
    EXPECT_TRUE(fs::is_symlink(path("link-to-fifo")));
    EXPECT_TRUE(fs::is_symlink(path("link-to-socket")));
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
    // The file's own sync is all there is: no name changes in the folder.
    const std::string message = other::RunAsOtherUser([&] {
        other::TakeSyncCalls();
        const std::string written = WriteFileSafely(file, "new").message;
        return written + "|" + other::SyncCallsText(other::TakeSyncCalls());
    });
    EXPECT_EQ(message, "|" + other::SyncCallsText({{false, before.st_ino}}));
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

// A page of a fixed name in a folder that takes no new file, with a second name outside
// (a hard link an archive brought): written in place it would change the file outside, so
// it is refused; a name the user chose is written in place as before.
TEST_F(SafeFile, AFixedNameWithAnotherNameOutsideIsNeverWrittenInPlace) {
    fs::create_directories(m_dir / "outside");
    fs::create_directories(m_dir / "pages"); // root's: the other user may not add to it
    const std::string outside = path("outside/.bashrc");
    WriteBytes(outside, "the user's own");
    ASSERT_EQ(::chown(outside.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
    ASSERT_EQ(::chmod(outside.c_str(), 0644), 0);
    const std::string page = path("pages/newpage.htm");
    fs::create_hard_link(outside, page);

    const std::string message = other::RunAsOtherUser([&] {
        WriteStep step{};
        return WriteFileSafely(page, "page", step, LinkAtName::Replace).message;
    });
    EXPECT_EQ(message, kAccessDeniedMessage);
    EXPECT_EQ(ReadBytes(outside), "the user's own");

    const std::string chosen = other::RunAsOtherUser([&] {
        WriteStep step{};
        return WriteFileSafely(page, "chosen", step, LinkAtName::Follow).message;
    });
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(ReadBytes(outside), "chosen");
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

// What makes a save durable: the new file's data synced before it takes the name, then the
// folder that holds the name.
TEST_P(SafeFileBothWays, SaveSyncsTheNewFileThenItsFolder) {
    const std::string file = path("s.rnv");
    const ino_t folder = InodeOf(m_dir.string());
    for (const char* kind : {"new file", "replaced file"}) {
        other::TakeSyncCalls();
        ASSERT_TRUE(save(file, kind).ok()) << kind;
        EXPECT_EQ(other::SyncCallsText(other::TakeSyncCalls()),
                  other::SyncCallsText({{false, InodeOf(file)}, {true, folder}}))
            << kind;
    }
    EXPECT_EQ(ReadBytes(file), "replaced file");
}

// A save that does not fit on the disk leaves the previous file, or none, and nothing else.
TEST_P(SafeFileBothWays, AFullDiskLeavesThePreviousFileAndNoStrayFile) {
    const other::SmallDisk disk(m_dir / "disk", "64k");
    ASSERT_TRUE(disk.mounted()) << disk.error();
    const std::string kept = disk.path("kept.rnv");
    WriteBytes(kept, "old");
    const std::string tooLong(200 * 1024, 'x');
    EXPECT_EQ(save(kept, tooLong).message, kDiskFullMessage);
    EXPECT_EQ(save(disk.path("new.rnv"), tooLong).message, kDiskFullMessage);
    EXPECT_EQ(ReadBytes(kept), "old");
    EXPECT_EQ(NamesIn(disk.path("")), std::vector<std::string>{"kept.rnv"});
}

// A file written in place (its folder takes no new file) whose new text does not fit, on a
// full disk or over the file size limit, is refused before its first byte changes.
TEST_F(SafeFile, SaveInPlaceThatDoesNotFitLeavesTheFileAsItWas) {
    const other::SmallDisk disk(m_dir / "disk", "64k");
    ASSERT_TRUE(disk.mounted()) << disk.error();
    const std::string file = disk.path("s.rnv");
    const std::string old(6000, 'o');
    struct Case {
        const char* name;
        std::size_t newLength;
        std::optional<rlim_t> sizeLimit;
    } const cases[] = {
        {"full disk", 200 * 1024, std::nullopt},
        {"file size limit", 20000, 10000},
    };
    for (const Case& c : cases) {
        WriteBytes(file, old);
        ASSERT_EQ(::chown(file.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
        const std::string message = other::RunAsOtherUser([&] {
            std::optional<other::FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(*c.sizeLimit);
            WriteStep step{};
            const Status status = WriteFileSafely(file, std::string(c.newLength, 'n'), step);
            // A page's writer says "ストリーム書き込みエラー" for the writing step.
            return status.message + (step == WriteStep::Write ? " (writing)" : " (creating)");
        });
        EXPECT_EQ(message, std::string(kDiskFullMessage) + " (writing)") << c.name;
        EXPECT_EQ(ReadBytes(file), old) << c.name;
        EXPECT_EQ(NamesIn(disk.path("")), std::vector<std::string>{"s.rnv"}) << c.name;
    }
}

// In a folder open to all with the sticky bit, as /tmp, a link is followed only as the
// kernel's rule for such folders would: when it is the user's own or the folder owner's.
// Root saves here through links that another user may have planted, to a file of root's
// own that no one else may write.
TEST_F(SafeFile, SaveFollowsALinkInASharedFolderOnlyAsTheKernelWould) {
    const std::string privateFile = path("private");
    const std::string shared = path("shared");
    const std::string link = shared + "/newpage.htm";
    struct Case {
        const char* name;
        mode_t folderMode;
        bool folderOfOther;
        bool linkOfOther;
        bool throughOwnLink; // the save names a link of root's own that points to `link`
        bool followed;
    } const cases[] = {
        {"another user's link", 01777, false, true, false, false},
        {"another user's link behind one's own", 01777, false, true, true, false},
        {"one's own link", 01777, false, false, false, true},
        {"the folder owner's link", 01777, true, true, false, true},
        {"another user's link, no sticky bit", 0777, false, true, false, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(shared);
        ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        if (c.folderOfOther) {
            ASSERT_EQ(::chown(shared.c_str(), other::OtherUserId(), other::OtherGroupId()), 0);
        }
        WriteBytes(privateFile, "private");
        ASSERT_EQ(::chmod(privateFile.c_str(), 0600), 0);
        const auto plant = [&] { return ::symlink(privateFile.c_str(), link.c_str()) == 0; };
        ASSERT_TRUE(c.linkOfOther ? other::RunAsOtherUser([&] { return plant() ? "" : "no"; }) == ""
                                  : plant())
            << c.name;
        std::string saved = link;
        if (c.throughOwnLink) {
            saved = shared + "/own.htm";
            ASSERT_EQ(::symlink(link.c_str(), saved.c_str()), 0);
        }
        const std::string message = WriteFileSafely(saved, "page").message;
        EXPECT_EQ(message, c.followed ? "" : kAccessDeniedMessage) << c.name;
        EXPECT_EQ(ReadBytes(privateFile), c.followed ? "page" : "private") << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    }
}
