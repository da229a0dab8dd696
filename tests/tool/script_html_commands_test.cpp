// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool script and html, run as the user runs them.
#include "codec/cp932_codec.h"
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "model/script_file.h"
#include "script_fixtures.h"
#include "tool_runner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace runivo {
namespace {

using test::ReadBytes;
using test::ToolRun;

// Compares what the script and html commands print or write with text built in the test by calling
// the generator directly. The fixture makes a temporary folder, writes scripts into it and reads
// them back, so the expected program comes from the same file the tool is given. The tests cover
// both encodings, both dialects and both places for the page, and end with the failures, which
// must leave the standard output empty and no page behind.
class ToolCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "runivo-tool-gen-XXXXXX").string();
        // mkdtemp fills in the six X characters in place, so it needs a writable string, and m_dir
        // takes the name only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    ToolRun tool(const std::string& args) const {
        return test::RunTool(args, m_dir + "/stderr.txt");
    }

    // A script with a Japanese picture name, so that the output's encoding shows.
    std::string writeFixture(const char* name = "cat.rnv") const {
        // The bytes are the name in code page 932, the form in which a script holds its texts; in
        // UTF-8 output they have to come out as different bytes.
        AnimeScript script = test::NewScript({"\x94\x4C.gif"}); // 猫.gif
        EventRecord& e = test::AddEvent(script);
        e.hasSpeedX = true;
        e.speedX = -4;
        e.runCount = 0;
        const std::string path = m_dir + "/" + name;
        EXPECT_TRUE(WriteScriptFile(path, script).ok());
        return path;
    }

    static AnimeScript read(const std::string& path) {
        AnimeScript script;
        ResetScript(script);
        EXPECT_TRUE(ReadScriptFile(path, script).ok());
        return script;
    }

    // Generates from the file and not from the record in memory, so whatever saving and loading do
    // to a script affects both sides of a comparison alike.
    static Lines program(const std::string& path, Dialect dialect = Dialect::Exact) {
        Lines lines;
        EXPECT_TRUE(GenerateScript(read(path), lines, dialect).ok());
        return lines;
    }

    // A script whose event 1 has the given condition value.
    std::string writeCondition(const char* value, const char* name) const {
        // Record 0 is the start, so the added record is event 1 and its conditions[0] is the
        // condition 1 that the expected messages name.
        AnimeScript script = test::NewScript();
        test::AddEvent(script).conditions[0].value = value;
        const std::string path = m_dir + "/" + name;
        EXPECT_TRUE(WriteScriptFile(path, script).ok());
        return path;
    }

    std::string m_dir;
};

// Spelled in UTF-8, so it can be compared only with output in that encoding; the cp932 test gets
// its hint line from ClipboardLines.
constexpr char kHintUtf8[] =
    "<!-- 次の行をbodyの内側にコピーして、この行と次の行は削除して下さい。>\r\n";
constexpr char kElement[] =
    "<img width=1 height=1 name=\"cImg\" style=\"position:absolute;display:none;\">\r\n";

TEST_F(ToolCommands, ScriptPrintsTheClipboardText) {
    const std::string path = writeFixture();
    const std::string programText = TextOfList(program(path));
    // Makes sure the program holds the name as raw code page bytes; without this the encoding
    // checks below could pass on text that has nothing to convert.
    ASSERT_NE(programText.find("    pic[0].src = \"\x94\x4C.gif\";\r\n"), std::string::npos);
    ASSERT_NE(programText.find("  if(x>=0){\r\n    vx = -4;\r\n  }\r\n"), std::string::npos);

    const ToolRun utf8 = tool("script " + path);
    EXPECT_EQ(utf8.exitCode, 0) << utf8.err;
    // The hint and the picture element follow the program, and the program alone is converted
    // here, as the two constants are already UTF-8 or plain ASCII.
    EXPECT_EQ(utf8.out, FromCp932(programText).toStdString() + kHintUtf8 + kElement);
    EXPECT_NE(utf8.out.find("pic[0].src = \"猫.gif\";\r\n"), std::string::npos);

    const ToolRun raw = tool("script " + path + " --encoding cp932");
    EXPECT_EQ(raw.exitCode, 0) << raw.err;
    EXPECT_EQ(raw.out, TextOfList(ClipboardLines(program(path))));
    EXPECT_EQ(raw.out.substr(0, programText.size()), programText);
    // sizeof counts the closing NUL, so the 1 is added back: for a text of 2 characters sizeof is
    // 3, and the tail starts at size - 3 + 1, that is 2 from the end.
    EXPECT_EQ(raw.out.substr(raw.out.size() - sizeof kElement + 1), kElement);
}

TEST_F(ToolCommands, HtmlWritesNewPageNextToTheScriptOrIntoDir) {
    const std::string path = writeFixture();
    // The page is spelled out in full, not built with NewPageLines, so a change in that function
    // shows here. The element stands inside the body and the program after it, before the closing
    // html tag.
    const std::string expected = "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                                 "content=\"text/html; charset=Shift_JIS\">\r\n"
                                 "<title></title>\r\n</head>\r\n<body onLoad=\"boot()\">\r\n" +
                                 std::string(kElement) + "\r\n</body>\r\n" +
                                 TextOfList(program(path)) + "</html>\r\n";

    const ToolRun beside = tool("html " + path);
    EXPECT_EQ(beside.exitCode, 0) << beside.err;
    EXPECT_EQ(beside.out, m_dir + "/newpage.htm\n");
    EXPECT_EQ(ReadBytes(m_dir + "/newpage.htm"), expected);

    // The folder has to be there before the run: html does not create it, as the failure cases
    // show with a missing one.
    std::filesystem::create_directory(m_dir + "/out");
    const ToolRun into = tool("html " + path + " --out " + m_dir + "/out");
    EXPECT_EQ(into.exitCode, 0) << into.err;
    EXPECT_EQ(into.out, m_dir + "/out/newpage.htm\n");
    // The same bytes as beside the script: the place of the page has no effect on its content.
    EXPECT_EQ(ReadBytes(m_dir + "/out/newpage.htm"), expected);
}

TEST_F(ToolCommands, CurrentDialectForScriptAndHtml) {
    const std::string path = writeFixture();
    // The current dialect needs the id of the picture element, taken from the script; the
    // clipboard text and the page below must be built with the same one.
    const std::string id = PictureElementId(read(path));
    const Lines current = program(path, Dialect::Current);
    // If the two dialects gave the same program, the checks below could not tell whether the
    // option was obeyed.
    ASSERT_NE(current, program(path));

    const ToolRun raw = tool("script " + path + " --dialect current --encoding cp932");
    EXPECT_EQ(raw.exitCode, 0) << raw.err;
    EXPECT_EQ(raw.out, TextOfList(ClipboardLines(current, Dialect::Current, id)));
    const ToolRun exact = tool("script " + path + " --dialect exact --encoding cp932");
    // Naming the exact dialect has to give the same text as leaving the option out, which is what
    // the default arguments here stand for.
    EXPECT_EQ(exact.out, TextOfList(ClipboardLines(program(path))));

    // The page is UTF-8, as its meta element says, Japanese picture names included.
    const ToolRun html = tool("html --dialect current " + path);
    EXPECT_EQ(html.exitCode, 0) << html.err;
    EXPECT_EQ(html.out, m_dir + "/newpage.htm\n");
    const std::string page = ReadBytes(m_dir + "/newpage.htm");
    // The lines are put together in code page 932 and converted as a whole, so picture names and
    // the page's own text change encoding together.
    EXPECT_EQ(
        page,
        FromCp932(TextOfList(NewPageLines(current, Dialect::Current, id))).toUtf8().toStdString());
    EXPECT_NE(page.find("<meta charset=\"UTF-8\">\r\n"), std::string::npos);
    EXPECT_NE(page.find("pic[0].src = \"猫.gif\";\r\n"), std::string::npos);
}

TEST_F(ToolCommands, FailuresGoToStderr) {
    AnimeScript empty;
    ResetScript(empty);
    const std::string emptyPath = m_dir + "/empty.rnv";
    // A script without pictures can be saved all the same; it is the commands that turn it down.
    ASSERT_TRUE(WriteScriptFile(emptyPath, empty).ok());
    const std::string path = writeFixture();
    const std::string missingFolder = m_dir + "/missing";

    // Exit code 1 is for a script, file or folder that cannot be used, 2 for wrong arguments. The
    // last two cases hold text that would open or close a script or comment within a page, and are
    // refused in either dialect.
    struct Case {
        std::string args;
        int exitCode;
        std::string err; // checked when not empty
    } const cases[] = {
        {"script " + emptyPath, 1, "キャラクタが未定です。\n"},
        {"html " + emptyPath, 1, "キャラクタが未定です。\n"},
        {"script " + m_dir + "/none.rnv", 1, "ファイルが見つかりません。\n"},
        {"html " + path + " --out " + missingFolder, 1,
         "ファイル " + missingFolder + "/newpage.htm を作成できません。\n"},
        {"script", 2, ""},
        {"script " + path + " --encoding latin1", 2, ""},
        {"script " + path + " " + path, 2, ""},
        {"html " + path + " --out", 2, ""},
        {"script " + path + " --dialect", 2, ""},
        {"html " + path + " --dialect ie4", 2, ""},
        {"script " + writeCondition("</script>", "closing.rnv") + " --dialect current", 1,
         "イベント1の実行条件1の値には「</script」「<script」「<!--」を書けません。\n"},
        {"html " + writeCondition("1<!--", "comment.rnv"), 1,
         "イベント1の実行条件1の値には「</script」「<script」「<!--」を書けません。\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = tool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        // Usage errors are listed with an empty text, so for them only the exit code and the empty
        // output count.
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err) << c.args;
        }
    }
    // Checked once after all cases: the refused html runs without --out would have put their page
    // here, beside their scripts.
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/newpage.htm"));
}

} // namespace
} // namespace runivo
