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

class TestPageCommand : public test::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        ASSERT_TRUE(WriteScriptFile(path("cat.rnv"), m_script).ok());
        test::WriteBytes(path("three.txt"), "<html>\r\n<body>\r\n</body>\r\n");
    }

    test::ToolRun tool(const std::string& args) const {
        return test::RunTool("testpage " + args, path("err"));
    }

    std::string dir() const { return m_dir.string(); }

    AnimeScript m_script = test::NewScript();
};

TEST_F(TestPageCommand, WritesTheTemplateThenTheProgramNextToTheScriptOrIntoOut) {
    Lines program;
    ASSERT_TRUE(GenerateScript(m_script, program).ok());
    const std::string expected =
        "<html>\r\n<body>\r\n</body>\r\n" + TextOfList(program) + "</html>\r\n";
    std::filesystem::create_directory(dir() + "/out");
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

TEST_F(TestPageCommand, MissingTemplateIsAnErrorAndWritesNothing) {
    const std::string missing = dir() + "/missing.txt";
    const test::ToolRun run = tool(dir() + "/cat.rnv --template " + missing);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "ファイル " + missing + " は開けません。\n");
    EXPECT_FALSE(std::filesystem::exists(dir() + "/" + kTestPageName));
    EXPECT_EQ(tool(dir() + "/cat.rnv").exitCode, 2); // the template is needed
}

} // namespace
} // namespace runivo
