// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool testpage: the test page as the editor's "テスト" command writes it.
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

// Runs the testpage command, and in one test html as well, on a script and a template written into
// the test's own folder. Expected pages are generated in this process from the same m_script that
// SetUp saves, then compared byte for byte with what the tool wrote.
class TestPageCommand : public test::FolderTest {
  protected:
    void SetUp() override {
        // The base's SetUp goes first because the lines after it already write through path().
        FolderTest::SetUp();
        ASSERT_TRUE(WriteScriptFile(path("cat.rnv"), m_script).ok());
        test::WriteBytes(path("three.txt"), "<html>\r\n<body>\r\n</body>\r\n");
    }

    test::ToolRun tool(const std::string& args) const {
        return test::RunTool("testpage " + args, path("err"));
    }

    std::string dir() const { return m_dir.string(); }

    // Initialised when the fixture is constructed, so it is ready before SetUp writes it to
    // cat.rnv.
    AnimeScript m_script = test::NewScript();
};

TEST_F(TestPageCommand, WritesTheTemplateThenTheProgramNextToTheScriptOrIntoOut) {
    Lines program;
    ASSERT_TRUE(GenerateScript(m_script, program).ok());
    // The template ends at </body>, so the closing </html> has to come from the tool, after the
    // program.
    const std::string expected =
        "<html>\r\n<body>\r\n</body>\r\n" + TextOfList(program) + "</html>\r\n";
    std::filesystem::create_directory(dir() + "/out");
    // The empty string means no --out, with the page expected beside cat.rnv.
    for (const std::string& out : {std::string(), dir() + "/out"}) {
        const std::string args = dir() + "/cat.rnv --template " + dir() + "/three.txt" +
                                 (out.empty() ? "" : " --out " + out);
        const test::ToolRun run = tool(args);
        const std::string page = (out.empty() ? dir() : out) + "/" + kTestPageName;
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, page + "\n");
        EXPECT_EQ(ReadBytes(page), expected) << args;
    }
}

// Both pages of the tool go where one rule puts them, from names relative to the working
// folder too: a bare script name means the working folder, never "/".
TEST_F(TestPageCommand, PagesGoBesideTheScriptOrIntoOutFromTheWorkingFolder) {
    std::filesystem::create_directory(path("フォルダ"));
    ASSERT_TRUE(WriteScriptFile(path("フォルダ/cat.rnv"), m_script).ok());
    for (const char* out : {"out", "出力"})
        std::filesystem::create_directory(path(out));
    struct Case {
        std::vector<std::string> args; // after the command and before its page's name
        // This is also the exact printed prefix: "./cat.rnv" keeps its "./", a bare "cat.rnv" gets
        // none, and "out" and "out/" both print "out/" with a single slash. The last case passes
        // the absolute folder, so its "" serves only to find the file.
        const char* folder;            // the folder printed and written, relative
    } const cases[] = {
        {{"cat.rnv"}, ""},
        {{"./cat.rnv"}, "./"},
        {{"フォルダ/cat.rnv"}, "フォルダ/"},
        {{"cat.rnv", "--out", "out"}, "out/"},
        {{"cat.rnv", "--out", "out/"}, "out/"},
        {{"フォルダ/cat.rnv", "--out", "出力"}, "出力/"},
        {{"cat.rnv", "--out", dir()}, ""},
    };
    // The working folder belongs to the whole process, so it is saved here and put back after the
    // loops. The checks between are EXPECT, which do not return early and so cannot skip the
    // restore.
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);
    for (const char* command : {"testpage", "html"}) {
        for (const Case& c : cases) {
            std::vector<std::string> args{command};
            args.insert(args.end(), c.args.begin(), c.args.end());
            if (std::string(command) == "testpage")
                args.insert(args.end(), {"--template", "three.txt"});
            const std::string page = std::string(command) == "html" ? kNewPageName : kTestPageName;
            // Only the last case ends its arguments with dir(), and there the tool prints the
            // absolute folder; the others print their relative prefix.
            const std::string printed =
                c.args.back() == dir() ? dir() + "/" + page : c.folder + page;
            // Several cases share a folder: "cat.rnv", "./cat.rnv" and the absolute --out all
            // write into m_dir. Without the removal, a page left by an earlier case would satisfy
            // the is_regular_file check below.
            std::filesystem::remove(path(c.folder + page));
            const test::ToolRun run = test::RunTool(args, dir());
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, printed + "\n") << ::testing::PrintToString(args);
            EXPECT_TRUE(std::filesystem::is_regular_file(path(c.folder + page)))
                << ::testing::PrintToString(args);
        }
    }
    std::filesystem::current_path(started);
    // A bare script name has an empty parent folder, and joining that with "/" would put the page
    // in the root.
    EXPECT_FALSE(std::filesystem::exists("/" + std::string(kTestPageName)));
}

TEST_F(TestPageCommand, MissingTemplateIsAnErrorAndWritesNothing) {
    const std::string missing = dir() + "/missing.txt";
    const test::ToolRun run = tool(dir() + "/cat.rnv --template " + missing);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "ファイル " + missing + " は開けません。\n");
    EXPECT_FALSE(std::filesystem::exists(dir() + "/" + kTestPageName));
    // The script alone is a usage error, code 2, unlike the 1 for a template that cannot be
    // opened.
    EXPECT_EQ(tool(dir() + "/cat.rnv").exitCode, 2); // the template is needed
}

} // namespace
} // namespace runivo
