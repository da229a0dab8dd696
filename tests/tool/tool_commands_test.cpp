// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/script_file.h"
#include "program_version.h"
#include "tests/support/script_fixtures.h"
#include "tests/support/small_disk.h"
#include "tests/support/terminal_run.h"
#include "tests/support/tool_runner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace runivo;
namespace fs = std::filesystem;

namespace {

using runivo::test::RunOnTerminal;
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

// A usage error says in its first line what is wrong, then gives the usage of the command
// it is for (or, without one, only where to read the usage), and exits with two.
TEST_F(Tool, UsageErrorsNameTheProblemAndExitWithTwo) {
    constexpr char kHint[] = "runivo-tool --help で全部のコマンドの使い方を表示します。\n";
    constexpr char kListing[] = "usage: runivo-tool listing [--tags] FILE.rnv\n";
    constexpr char kGif[] =
        "usage: runivo-tool gif [--out F.gif] [--frames N] [--seed S] [--size WxH] FILE.rnv\n";
    struct Case {
        std::vector<std::string> args;
        std::string problem;
        const char* usage; // nullptr: none, only the hint
    };
    const std::string script = path("s.rnv");
    const Case cases[] = {
        {{}, "コマンドがありません", nullptr},
        {{"--bogus"}, "オプション --bogus はありません", nullptr},
        {{"-x"}, "オプション -x はありません", nullptr},
        {{"frobnicate"}, "コマンド「frobnicate」はありません", nullptr},
        {{"--help", "listing", "a.rnv"}, "--help と --version はコマンドの前に置けません", nullptr},
        {{"--help", "--version"}, "--help と --version は一緒に使えません", nullptr},
        {{"listing"}, "FILE.rnv がありません", kListing},
        {{"listing", "--verbose", "a.rnv"}, "オプション --verbose はありません", kListing},
        {{"listing", "a.rnv", "b.rnv"}, "余分な引数「b.rnv」があります", kListing},
        {{"listing", "--tags", "--tags", "a.rnv"}, "--tags が二度あります", kListing},
        {{"listing", "--tags=yes", "a.rnv"}, "--tags は値を取りません", kListing},
        // "-" is no file here (never standard input), a file name never starts with "-",
        // even after "--", and no option's value is empty.
        {{"listing", "-"}, "「-」はファイル名に使えません（./- と書けます）", kListing},
        {{"listing", "--", "-a.rnv"},
         "「-a.rnv」はファイル名に使えません（./-a.rnv と書けます）",
         kListing},
        {{"listing", ""}, "空のファイル名は使えません", kListing},
        {{"gif", script}, "--out がありません", kGif},
        {{"gif", script, "--out"}, "--out の値がありません", kGif},
        {{"gif", "--out", "", script}, "--out の値が空です", kGif},
        {{"gif", "--out", "o.gif", "--frames", "abc", script},
         "--frames の値「abc」は 1 から 10000000 の整数です",
         kGif},
        {{"gif", "--out", "o.gif", "--frames", "10000001", script},
         "--frames の値「10000001」は 1 から 10000000 の整数です",
         kGif},
        {{"gif", "--out", "o.gif", "--size", "4097x10", script},
         "--size の値「4097x10」は 幅x高さ、それぞれ 1 から 4096 の整数です",
         kGif},
        {{"gif", "--out", "o.gif", "--seed", "-1", script},
         "--seed の値「-1」は 0 から 4294967295 の整数です",
         kGif},
        {{"play", "--frames", "1000001", script},
         "--frames の値「1000001」は 0 から 1000000 の整数です",
         "usage: runivo-tool play [--frames N] [--seed S] [--size WxH] FILE.rnv\n"},
        {{"script", "--encoding", "latin1", script},
         "--encoding の値「latin1」は cp932 か utf-8 です",
         "usage: runivo-tool script [--encoding cp932] [--dialect current] FILE.rnv\n"},
        {{"html", "--dialect", "old", script},
         "--dialect の値「old」は exact か current です",
         "usage: runivo-tool html [--out DIR] [--dialect current] FILE.rnv\n"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.err, "runivo-tool: " + c.problem + "。\n" + (c.usage ? c.usage : "") + kHint)
            << ::testing::PrintToString(c.args);
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(fs::exists("a.rnv"));
    EXPECT_FALSE(fs::exists("o.gif"));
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
    // The build's one version number, as project() sets it.
    EXPECT_EQ(version.out, std::string("runivo-tool ") + kProgramVersion + "\n");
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
    // A disk of the test's own, filled up, stands for the full device.
    const runivo::test::SmallDisk disk(m_dir / "full", "16k");
    ASSERT_TRUE(disk.mounted()) << disk.error();
    {
        std::ofstream filler(disk.path("filler"), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            ;
    }
    for (const auto& args : cases) {
        const ToolRun r = run(args, disk.path("stdout"));
        EXPECT_EQ(r.exitCode, 1) << ::testing::PrintToString(args);
        EXPECT_EQ(r.err, "ストリーム書き込みエラー。\n") << ::testing::PrintToString(args);
    }
}

// Past the file size limit a write fails as on a full disk: the tool says so and exits with
// one, rather than being ended by the signal the kernel sends by default.
TEST_F(Tool, AWritePastTheFileSizeLimitIsAnErrorWithItsMessage) {
    const std::string file = path("cat.rnv");
    AnimeScript script;
    ResetScript(script);
    script.records[0].images = {"a.gif"};
    ASSERT_TRUE(WriteScriptFile(file, script).ok());
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } const cases[] = {
        {{"new", path("new.rnv")}, "ディスクがいっぱいです。\n"},
        {{"html", file}, "ストリーム書き込みエラー。\n"},
    };
    for (const Case& c : cases) {
        const ToolRun r = runivo::test::RunTool(c.args, m_dir.string(), {}, 1000);
        EXPECT_EQ(r.exitCode, 1) << c.args.front();
        EXPECT_EQ(r.err, c.message) << c.args.front();
    }
}

// A script file's text may hold escape sequences (here: clear the screen, retitle the
// window) and characters the code page has none for (0x80, read as U+001A). On a terminal
// they are shown as escapes; into a file or a pipe they go as they are.
TEST_F(Tool, ControlCharactersReachATerminalOnlyAsEscapes) {
    const std::string file = path("esc.rnv");
    AnimeScript script;
    ResetScript(script);
    script.records[0].images = {"a\x1B]0;T\x07.gif", "b\x80.gif"};
    const std::string startingFile = path("starts.rnv");
    ASSERT_TRUE(WriteScriptFile(startingFile, script).ok());
    script.records[0].posX = "\x1B[2Jq";
    ASSERT_TRUE(WriteScriptFile(file, script).ok());

    const ToolRun piped = run({"listing", file});
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    for (const char* raw : {"a\x1B]0;T\x07.gif, b\x1A.gif\n", "(\x1B[2Jq, 0)"})
        EXPECT_NE(piped.out.find(raw), std::string::npos) << raw;

    const std::string shown = RunOnTerminal({"listing", file});
    for (const char* visible : {"a\\x1B]0;T\\x07.gif, b\\x1A.gif\n", "(\\x1B[2Jq, 0)"})
        EXPECT_NE(shown.find(visible), std::string::npos) << visible << "\n" << shown;
    EXPECT_EQ(shown.find_first_of("\x1B\x07\x1A"), std::string::npos) << shown;

    // script, in either encoding, quotes the picture names in the program: as they are into
    // a pipe, as escapes on a terminal, where the lines keep their own ends.
    for (const char* encoding : {"utf-8", "cp932"}) {
        SCOPED_TRACE(encoding);
        const std::vector<std::string> args = {"script", "--encoding", encoding, startingFile};
        const ToolRun program = run(args);
        EXPECT_EQ(program.exitCode, 0) << program.err;
        EXPECT_NE(program.out.find("\"a\x1B]0;T\x07.gif\";\r\n"), std::string::npos);
        const std::string seen = RunOnTerminal(args);
        EXPECT_NE(seen.find("\"a\\x1B]0;T\\x07.gif\";\r\n"), std::string::npos) << seen;
        EXPECT_EQ(seen.find_first_of("\x1B\x07"), std::string::npos) << seen;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'),
                  std::count(program.out.begin(), program.out.end(), '\n'));
    }

    // Messages quote the file's text (the refusal names the field and its value)
    // and the file names given; on standard error they are always shown so.
    struct Case {
        std::vector<std::string> args;
        const char* visible;
    } const cases[] = {
        {{"gif", "--out", path("a.gif"), file}, "x座標「\\x1B[2Jq」"},
        // U+009B is a terminal's one-character CSI. (A script that starts, so that the
        // template is what fails.)
        {{"testpage", "--template", path("no\x1B[2J\xC2\x9B\n.txt"), startingFile},
         "no\\x1B[2J\\u009B\\x0A.txt"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.front();
        EXPECT_NE(r.err.find(c.visible), std::string::npos) << r.err;
        // The line's own end is the only control character left.
        EXPECT_EQ(r.err.find_first_of("\x1B\x07\n"), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.err.find("\xC2\x9B"), std::string::npos) << r.err;
    }
}

// A field whose text would end, open or hide the script element, a text that is not
// arithmetic and a picture from elsewhere are refused by every command that makes the
// program, naming the field; nothing is printed or written.
TEST_F(Tool, MarkupIsRefusedByEveryOutput) {
    std::ofstream(path("template.txt")) << "<html>\r\n";
    fs::create_directory(path("out"));
    AnimeScript start;
    ResetScript(start);
    start.records[0].images = {"a.gif"};
    start.records[0].posX = "1</script";
    ASSERT_TRUE(WriteScriptFile(path("start.rnv"), start).ok());
    // Rows with codes past the tables: the value stands right after the combinator.
    AnimeScript rows = start;
    rows.records[0].posX = "0";
    rows.eventCount = 1;
    for (std::size_t r : {0u, 1u}) {
        rows.records[1].conditions[r].variable = 8;
        rows.records[1].conditions[r].comparison = 4;
    }
    rows.records[1].combinator = "<!";
    rows.records[1].conditions[1].value = "<!--";
    ASSERT_TRUE(WriteScriptFile(path("rows.rnv"), rows).ok());
    // A text that is not arithmetic, and a picture from another host.
    AnimeScript code = rows;
    code.records[1].conditions[1] = {ConditionVariable::Flag, ShortText<10>{"eval(name)"},
                                     Comparison::Equal};
    ASSERT_TRUE(WriteScriptFile(path("code.rnv"), code).ok());
    AnimeScript elsewhere = start;
    elsewhere.records[0].posX = "0";
    elsewhere.records[0].images.push_back("http://h/");
    ASSERT_TRUE(WriteScriptFile(path("elsewhere.rnv"), elsewhere).ok());

    const std::string markup = "には「</script」「<script」「<!--」を書けません。\n";
    const std::pair<const char*, std::string> files[] = {
        {"start.rnv", "初期設定の開始位置のx座標" + markup},
        {"rows.rnv", "イベント1の実行条件2の値" + markup},
        {"code.rnv",
         std::string("イベント1の実行条件2の値「eval(name)」") + test::kNotAnExpression + "。\n"},
        {"elsewhere.rnv", "初期設定の絵2の名前「http://h/」はページの外を指しています。絵はペー"
                          "ジのフォルダにあるファイルの名前で、「/」や「\\」で始めることも、最"
                          "初の「/」より前に「:」を書くこともできません。\n"},
    };
    const std::vector<std::string> commands[] = {
        {"script"},
        {"script", "--encoding", "cp932"},
        {"script", "--dialect", "current"},
        {"html", "--out", path("out")},
        {"html", "--dialect", "current", "--out", path("out")},
        {"testpage", "--template", path("template.txt"), "--out", path("out")},
        {"play"},
        {"gif", "--out", path("out/a.gif")},
        {"export", "--out", path("out/a.webp")},
    };
    for (const auto& [file, message] : files) {
        for (std::vector<std::string> args : commands) {
            args.push_back(path(file));
            const ToolRun r = run(args);
            EXPECT_EQ(r.exitCode, 1) << ::testing::PrintToString(args);
            EXPECT_EQ(r.err, message) << ::testing::PrintToString(args);
            EXPECT_TRUE(r.out.empty()) << ::testing::PrintToString(args);
        }
    }
    EXPECT_TRUE(fs::is_empty(path("out")));
}
