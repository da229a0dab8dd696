// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/script_file.h"
#include "tests/support/tool_runner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace runivo;
namespace fs = std::filesystem;

namespace {

using runivo::test::ToolRun;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Tool : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("runivo-tool-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    // Runs runivo-tool with stdout into a file of the test's folder, or into `stdoutPath`.
    ToolRun run(std::vector<std::string> args, std::string stdoutPath = {}) const {
        return runivo::test::RunTool(std::move(args), m_dir.string(), stdoutPath);
    }

    fs::path m_dir;
};

// The initial settings block of a new script whose character line reads `character`.
std::string InitialSettingsListing(const std::string& character) {
    return "初期設定\n"
           "    キャラクタ         : " +
           character +
           "\n"
           "    サイズ             : 32, 32\n"
           "    開始位置           : (0, 0)\n"
           "    初期速度           : 0, 0\n"
           "    初期加速度         : 0, 0\n"
           "    フレームタイミング : 100\n"
           "    アニメスピード     : 1\n"
           "\n";
}

} // namespace

TEST_F(Tool, NewWritesTheFileOfANewScriptAndListingShowsIt) {
    const std::string file = path("new.rnv");
    const ToolRun created = run({"new", file});
    EXPECT_EQ(created.exitCode, 0) << created.err;
    EXPECT_TRUE(created.out.empty());

    AnimeScript script;
    ResetScript(script);
    const ScriptFileRecord expected = EncodeScript(script);
    EXPECT_EQ(readBytes(file), std::string(expected.begin(), expected.end()));

    for (const char* option : {"", "--tags"}) {
        std::vector<std::string> args = {"listing"};
        if (*option != '\0')
            args.push_back(option);
        args.push_back(file);
        const ToolRun listed = run(args);
        EXPECT_EQ(listed.exitCode, 0) << listed.err;
        EXPECT_EQ(listed.out, InitialSettingsListing("未定")) << option;
        EXPECT_TRUE(listed.err.empty());
    }
}

TEST_F(Tool, ListingWithTagsPrefixesEveryEventLine) {
    AnimeScript script;
    ResetScript(script);
    script.eventCount = 1;
    script.records[0].images = {"a.gif", "\x83L\x83\x83\x83\x89.gif"}; // キャラ.gif
    EventRecord& e = script.records[1];
    e.conditions[0] =
        Condition{ConditionVariable::CharacterX, ShortText<10>{"300"}, Comparison::AtLeast};
    e.hasSpeedX = true;
    e.speedX = -4;
    const std::string file = path("event.rnv");
    ASSERT_TRUE(WriteScriptFile(file, script).ok());

    const ToolRun plain = run({"listing", file});
    const ToolRun tagged = run({"listing", "--tags", file});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(tagged.exitCode, 0);
    const std::string settings = InitialSettingsListing("a.gif, キャラ.gif");
    EXPECT_EQ(tagged.out, settings + "1,10\t[イベント1]\n"
                                     "1,0\t    1回だけ実行\n"
                                     "1,0\t    実行条件\n"
                                     "1,0\t        キャラクタのx座標が 300 以上\n"
                                     "1,9\t    プログラム\n"
                                     "1,2\t        x速度変更          : -4\n"
                                     "1,9\t\n");
    EXPECT_EQ(plain.out, settings + "[イベント1]\n"
                                    "    1回だけ実行\n"
                                    "    実行条件\n"
                                    "        キャラクタのx座標が 300 以上\n"
                                    "    プログラム\n"
                                    "        x速度変更          : -4\n"
                                    "\n");
}

TEST_F(Tool, FileErrorsExitWithOneAndTheMessage) {
    std::ofstream(path("short.rnv")) << "abc";
    // Opened for reading, a FIFO without a writer would keep the tool waiting for ever.
    ASSERT_EQ(::mkfifo(path("fifo.rnv").c_str(), 0666), 0);
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"listing", path("missing.rnv")}, "ファイルが見つかりません。\n"},
        {{"listing", "--tags", path("short.rnv")}, "ファイルの末尾以降を読み込みました。\n"},
        {{"new", path("no-folder/new.rnv")}, "不正なファイル名です。\n"},
        {{"listing", path("fifo.rnv")}, "ファイルへのアクセスが拒否されました。\n"},
        {{"new", path("fifo.rnv")}, "ファイルへのアクセスが拒否されました。\n"},
        {{"listing", path("no-folder/a.rnv")}, "不正なファイル名です。\n"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.back();
        EXPECT_EQ(r.err, c.message);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(Tool, UsageErrorsExitWithTwo) {
    const std::vector<std::string> cases[] = {
        {},
        {"frobnicate"},
        {"listing"},
        {"listing", "--verbose", "a.rnv"},
        {"listing", "a.rnv", "b.rnv"},
        {"new"},
        {"new", "a.rnv", "b.rnv"},
        {"listing", "--tags", "--tags", "a.rnv"},
        {"--help", "listing", "a.rnv"},
        {"--verbose"},
    };
    for (const auto& args : cases) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("runivo-tool listing [--tags] FILE.rnv"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(fs::exists("a.rnv"));
}

TEST_F(Tool, HelpAndVersionPrintOnStdoutAndExitWithZero) {
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.empty());
    for (const char* line :
         {"runivo-tool new FILE.rnv\n", "runivo-tool listing [--tags] FILE.rnv\n",
          "runivo-tool script [--encoding cp932] [--dialect current] FILE.rnv\n",
          "runivo-tool html [--out DIR] [--dialect current] FILE.rnv\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;

    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "runivo-tool 1.00\n");
    EXPECT_TRUE(version.err.empty());
}

// A file name is the file system's bytes: one that is not valid UTF-8 is written and read
// under exactly that name.
TEST_F(Tool, FileNamesAreTakenAsTheExactBytesGiven) {
    const std::string file = path("\x83L\xff\xfe.rnv");
    ASSERT_EQ(run({"new", file}).exitCode, 0);
    EXPECT_TRUE(fs::is_regular_file(file));
    const ToolRun listed = run({"listing", file});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, InitialSettingsListing("未定"));
}

// Output that cannot be written (a full device) is a failure, not a silent success.
TEST_F(Tool, AFailedWriteToStdoutExitsWithOneAndAMessage) {
    const std::string file = path("cat.rnv");
    AnimeScript script;
    ResetScript(script);
    script.records[0].images = {"a.gif"};
    ASSERT_TRUE(WriteScriptFile(file, script).ok());
    const std::vector<std::string> cases[] = {
        {"listing", file}, {"script", file}, {"script", "--encoding", "cp932", file},
        {"html", file},    {"--help"},       {"--version"},
    };
    for (const auto& args : cases) {
        const ToolRun r = run(args, "/dev/full");
        EXPECT_EQ(r.exitCode, 1) << ::testing::PrintToString(args);
        EXPECT_EQ(r.err, "ストリーム書き込みエラー。\n") << ::testing::PrintToString(args);
    }
}
