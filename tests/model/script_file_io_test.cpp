// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_size_limit.h"
#include "folder_test.h"
#include "model/file_errors.h"
#include "model/script_file.h"
#include "tests/support/script_fixtures.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

using namespace runivo;
using runivo::test::NewScript;
namespace fs = std::filesystem;

namespace {

// Turns the encoded record into a string so that it can be compared directly with what ReadBytes
// returns from disk.
std::string recordBytes(const AnimeScript& script) {
    const ScriptFileRecord record = EncodeScript(script);
    return {record.begin(), record.end()};
}

// Sets values in the header, in record 0 and in record 1 that differ from a new script, so a save
// or load that dropped one of these parts would show up in the comparisons.
AnimeScript sampleScript() {
    AnimeScript script = NewScript({});
    script.eventCount = 1;
    script.frameTiming = 40;
    script.records[0].images = {"a.gif", "b.gif"};
    script.records[1].hasSpeedX = true;
    script.records[1].speedX = -4;
    return script;
}

// Gives these tests their own suite name; path() and folderContents() come from the base fixture.
class ScriptFileIo : public runivo::test::FolderTest {};

using runivo::test::ReadBytes;
using runivo::test::WriteBytes;

} // namespace

TEST_F(ScriptFileIo, SaveThenOpenGivesTheScriptBack) {
    const std::string file = path("s.rnv");
    const AnimeScript script = sampleScript();
    ASSERT_TRUE(WriteScriptFile(file, script).ok());
    // An exact match of the bytes: the file holds the encoded record and nothing before or after
    // it.
    EXPECT_EQ(ReadBytes(file), recordBytes(script));
    // The saved file must be the only entry, so a save may not leave a helper file next to it.
    EXPECT_EQ(folderContents(), std::vector<std::string>{"s.rnv"});

    AnimeScript back = NewScript({});
    ASSERT_TRUE(ReadScriptFile(file, back).ok());
    // The name comes from the path given to the reader, not from the stored bytes, so it is
    // compared with the path and not with the saved script.
    EXPECT_EQ(back.fileName, file);
    EXPECT_EQ(back.records, script.records);
    EXPECT_EQ(back.frameTiming, 40);
    EXPECT_EQ(back.eventCount, 1);
}

TEST_F(ScriptFileIo, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
    const std::string file = path("s.rnv");
    // The old content is 5000 filler bytes; any of them surviving the save would break the exact
    // comparison below.
    WriteBytes(file, std::string(5000, 'x'));
    // Mode 0640. A save that put a new file in place with other permission bits would fail the
    // last check.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteScriptFile(file, sampleScript()).ok());
    EXPECT_EQ(ReadBytes(file), recordBytes(sampleScript()));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ScriptFileIo, SaveAcceptsANameAtTheLengthLimit) {
    // 251 letters and the four of ".rnv" make 255 bytes, the usual limit for one name on Linux
    // file systems. A save that built a temporary name by adding to this one would go over the
    // limit and fail.
    const std::string file = path(std::string(251, 'n') + ".rnv");
    ASSERT_TRUE(WriteScriptFile(file, sampleScript()).ok());
    EXPECT_EQ(ReadBytes(file), recordBytes(sampleScript()));
}

TEST_F(ScriptFileIo, SaveThroughASymbolicLinkReplacesTheFileItPointsTo) {
    const std::string file = path("real.rnv");
    WriteBytes(file, "old");
    fs::create_symlink(file, path("link.rnv"));
    ASSERT_TRUE(WriteScriptFile(path("link.rnv"), sampleScript()).ok());
    // Renaming a new file onto the link's own path would turn the link into a plain file, so the
    // link has to be resolved before anything is replaced.
    EXPECT_TRUE(fs::is_symlink(path("link.rnv")));
    EXPECT_EQ(ReadBytes(file), recordBytes(sampleScript()));
}

TEST_F(ScriptFileIo, OpenUsesTheFirstRecordOfALongerFile) {
    const std::string file = path("long.rnv");
    // The tail of 0xFF bytes follows a complete record and has to be ignored rather than reported
    // as an error.
    WriteBytes(file, recordBytes(sampleScript()) + std::string(100, '\xFF'));
    AnimeScript back = NewScript({});
    ASSERT_TRUE(ReadScriptFile(file, back).ok());
    EXPECT_EQ(back.records, sampleScript().records);
}

TEST_F(ScriptFileIo, OpenErrorsLeaveTheScriptAsReset) {
    // One byte less than a full record is already too short; a partial record is never accepted.
    WriteBytes(path("short.rnv"), recordBytes(sampleScript()).substr(0, kScriptFileSize - 1));
    WriteBytes(path("plain"), "x");
    fs::create_directory(path("folder.rnv"));
    // A link that points to itself can't be resolved, and the system reports ELOOP for it.
    fs::create_symlink(path("loop.rnv"), path("loop.rnv"));
    struct Case {
        std::string path;
        const char* message;
    };
    // A missing file and a missing folder both give ENOENT, which StatusFromErrno maps to the
    // not-found message. The expected texts differ, so the reader has to tell the two situations
    // apart. The 300-letter name is over the 255-byte limit for a name.
    const Case cases[] = {
        {path("missing.rnv"), "ファイルが見つかりません"},
        {path("plain") + "/x.rnv", "不正なファイル名です"},
        {path("no-such-folder") + "/x.rnv", "不正なファイル名です"},
        {path(std::string(300, 'n')), "不正なファイル名です"},
        {path("loop.rnv"), "不正なファイル名です"},
        {path("folder.rnv"), "ファイルへのアクセスが拒否されました"},
        {path("short.rnv"), "ファイルの末尾以降を読み込みました"},
    };
    for (const Case& c : cases) {
        AnimeScript script = NewScript({});
        const Status status = ReadScriptFile(c.path, script);
        EXPECT_EQ(status.message, c.message) << c.path;
        // The short file contains nearly all of the sample's data, so this fails if the reader
        // fills in records before it knows that the whole record is there.
        EXPECT_EQ(script.records, NewScript({}).records) << c.path;
        EXPECT_EQ(script.eventCount, 0);
        EXPECT_TRUE(script.fileName.empty()) << c.path;
    }
}

TEST_F(ScriptFileIo, SaveErrorsLeaveThePreviousFileAsItWas) {
    WriteBytes(path("plain"), "x");
    fs::create_directory(path("folder.rnv"));
    // With a file inside, the test can see that the folder kept its content and was not swapped
    // for a new one.
    WriteBytes(path("folder.rnv/inside"), "kept");
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {path("no-such-folder") + "/s.rnv", "不正なファイル名です"},
        {path("plain") + "/s.rnv", "不正なファイル名です"},
        {path("folder.rnv"), "ファイルへのアクセスが拒否されました"},
        {"", "不正なファイル名です"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteScriptFile(c.path, sampleScript()).message, c.message) << c.path;
    EXPECT_EQ(ReadBytes(path("plain")), "x");
    EXPECT_EQ(ReadBytes(path("folder.rnv/inside")), "kept");
    // Besides the old entries surviving, this shows that none of the failed saves left a partial
    // file behind.
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"folder.rnv", "plain"}));
}

// The file size limit makes the kernel stop the record part way, as a full disk would.
TEST_F(ScriptFileIo, SaveThatCannotWriteTheWholeRecordReportsDiskFull) {
    const std::string file = path("s.rnv");
    // A new script's bytes differ from the sample's, so the check after the failed save can tell
    // the old content from the new.
    const std::string previous = recordBytes(NewScript({}));
    WriteBytes(file, previous);

    // Declared outside the block so that the result outlives the limit, which applies only while
    // the save runs.
    Status status;
    {
        // 1000 bytes end inside record 4, which covers bytes 835 to 1042, so the write breaks off
        // after some data has gone out.
        const runivo::test::FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.active());
        status = WriteScriptFile(file, sampleScript());
    }

    // Going over a file size limit gives EFBIG, which shares its message with ENOSPC in the table
    // of the last test.
    EXPECT_EQ(status.message, "ディスクがいっぱいです");
    EXPECT_EQ(ReadBytes(file), previous);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"s.rnv"});
}

TEST_F(ScriptFileIo, OpenWithNoFileDescriptorLeftReportsTooManyOpenFiles) {
    const std::string file = path("s.rnv");
    ASSERT_TRUE(WriteScriptFile(file, sampleScript()).ok());

    // dup returns the lowest free descriptor. It is closed again at once, so the next open would
    // receive the same number.
    const int nextFree = ::dup(0);
    ASSERT_GE(nextFree, 0);
    ::close(nextFree);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    // The soft limit is one more than the highest number allowed. If 0 to 4 are in use, nextFree
    // is 5 and a limit of 5 leaves no number for a new file, while the open ones keep working. The
    // hard limit stays as it was, so the old value can be restored without privileges.
    none.rlim_cur = static_cast<rlim_t>(nextFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    AnimeScript script = NewScript({});
    // Keep fatal assertions out of the stretch between lowering and restoring the limit: one would
    // return early and leave later tests without descriptors.
    const Status status = ReadScriptFile(file, script);
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_EQ(status.message, "オープンしたファイルが多すぎます");
    EXPECT_TRUE(script.fileName.empty());
}

// Errors no file operation here can meet when the tests run as root (access denied, no
// such device): the mapping alone.
TEST(FileErrors, MessagesForEachErrorNumber) {
    // EIO and EBUSY stand for errors without a message of their own; their text carries the
    // number, 5 and 16 on Linux.
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "ファイルが見つかりません"},
        {ENOTDIR, "不正なファイル名です"},
        {ENAMETOOLONG, "不正なファイル名です"},
        {EINVAL, "不正なファイル名です"},
        {ELOOP, "不正なファイル名です"},
        {EMFILE, "オープンしたファイルが多すぎます"},
        {ENFILE, "オープンしたファイルが多すぎます"},
        {EACCES, "ファイルへのアクセスが拒否されました"},
        {EPERM, "ファイルへのアクセスが拒否されました"},
        {EROFS, "ファイルへのアクセスが拒否されました"},
        {EISDIR, "ファイルへのアクセスが拒否されました"},
        {ENODEV, "無効なドライブです"},
        {ENXIO, "無効なドライブです"},
        {ENOSPC, "ディスクがいっぱいです"},
        {EDQUOT, "ディスクがいっぱいです"},
        {EFBIG, "ディスクがいっぱいです"},
        {EIO, "I/O エラー (5)"},
        {EBUSY, "I/O エラー (16)"},
    };
    for (const auto& [number, message] : cases)
        EXPECT_EQ(StatusFromErrno(number).message, message) << number;
    // Zero means no error and must give a successful status.
    EXPECT_TRUE(StatusFromErrno(0).ok());
    EXPECT_EQ(StatusFromErrno(EIO).kind, StatusKind::Error);
}
