// SPDX-License-Identifier: GPL-3.0-or-later
// Where a script's pages and pictures go, for every output of both programs.
#include "folder_test.h"
#include "model/output_path.h"
#include "other_user.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace runivo {
namespace {

// Paths are the file system's bytes (UTF-8 here): a Japanese folder name whose last byte
// would start a double-byte character in code page 932 must not swallow the "/" after it,
// and "\" and ":" belong to names. A bare name means the working folder, never "/".
TEST(OutputPath, FromTheScriptsNameOrTheChosenFolder) {
    struct Case {
        const char* scriptFile;
        std::optional<std::string> chosen;
        const char* path;
    } const cases[] = {
        {"s.rnv", std::nullopt, "testpage.htm"},
        {"./s.rnv", std::nullopt, "./testpage.htm"},
        {"../w/s.rnv", std::nullopt, "../w/testpage.htm"},
        {"/cat.rnv", std::nullopt, "/testpage.htm"},
        {"/home/u/cats/cat.rnv", std::nullopt, "/home/u/cats/testpage.htm"},
        {"/home/u/デスクトップ/cat.rnv", std::nullopt, "/home/u/デスクトップ/testpage.htm"},
        {"/home/u/ドキュメント/猫.rnv", std::nullopt, "/home/u/ドキュメント/testpage.htm"},
        {"/home/u/テスト/a.rnv", std::nullopt, "/home/u/テスト/testpage.htm"},
        {"/home/u/画像/a.rnv", std::nullopt, "/home/u/画像/testpage.htm"},
        {"/w/c:d.rnv", std::nullopt, "/w/testpage.htm"},
        {"/w/g\\h:i/j.rnv", std::nullopt, "/w/g\\h:i/testpage.htm"},
        {"s.rnv", "out", "out/testpage.htm"},
        {"s.rnv", "out/", "out/testpage.htm"},
        {"/w/s.rnv", "./", "./testpage.htm"},
        {"/w/s.rnv", "/", "/testpage.htm"},
        {"/w/s.rnv", "出力", "出力/testpage.htm"},
        {"/w/s.rnv", "/home/u/ソース表示/", "/home/u/ソース表示/testpage.htm"},
        {"s.rnv", "", "testpage.htm"},
    };
    for (const Case& c : cases) {
        const OutputPlace place{c.scriptFile, "/unused/", c.chosen};
        EXPECT_EQ(OutputPath(place, "testpage.htm"), c.path)
            << c.scriptFile << " --out " << c.chosen.value_or("(none)");
        const std::string path = c.path;
        EXPECT_EQ(OutputFolder(place), path.substr(0, path.size() - 12)) << c.scriptFile;
    }
}

TEST(OutputPath, OfAnUntitledScriptIsItsFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/runivo/bin/", "/opt/runivo/bin/newpage.htm"},
        {"/home/u/ドキュメント", "/home/u/ドキュメント/newpage.htm"},
        {"", "newpage.htm"},
    };
    for (const auto& [folder, path] : cases)
        EXPECT_EQ(OutputPath({"", folder, std::nullopt}, "newpage.htm"), path) << folder;
}

class UntitledOutputFolderTest : public test::FolderTest {};

// The program's folder where the user may write it, else the documents folder: checked as
// another user, since root may write anywhere.
TEST_F(UntitledOutputFolderTest, IsTheProgramsFolderOnlyWhereTheUserMayWriteIt) {
    const std::string program = path("bin") + "/runivo-editor";
    ASSERT_EQ(::mkdir(path("bin").c_str(), 0755), 0);
    const std::string documents = "/home/u/ドキュメント";
    const auto asOther = [&] {
        return test::RunAsOtherUser([&] { return UntitledOutputFolder(program, documents); });
    };
    EXPECT_EQ(UntitledOutputFolder(program, documents), path("bin") + "/");
    EXPECT_EQ(asOther(), documents + "/");
    ASSERT_EQ(::chown(path("bin").c_str(), test::OtherUserId(), test::OtherGroupId()), 0);
    EXPECT_EQ(asOther(), path("bin") + "/");
}

// An installed program's folder is the system's: its pages go to the documents folder even
// for root, who may write there. (On Debian every folder but the last exists; run as root,
// only its being the system's keeps the pages out of it.)
TEST(UntitledOutputFolder, IsNeverASystemProgramFolder) {
    const char* const programs[] = {"/usr/bin/runivo-editor", "/usr/local/bin/runivo-editor",
                                    "/bin/runivo-editor",     "/sbin/runivo-editor",
                                    "/opt/runivo-editor",     "/opt/runivo/bin/runivo-editor"};
    for (const char* program : programs)
        EXPECT_EQ(UntitledOutputFolder(program, "/root/Documents"), "/root/Documents/") << program;
}

} // namespace
} // namespace runivo
