// runivo-tool testpage: the test page as the editor's "テスト" command writes it.
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "model/script_file.h"
#include "script_fixtures.h"
#include "tool_runner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace runivo {
namespace {

using testing::FileContents;

// Gives each test a fresh folder holding cat.rnv and a template, then runs the tool's testpage
// command on them. The expected page is generated in this process from the same m_script that
// SetUp writes to the file, so the two sides start from one script.
class TestPageCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/runivo-tool-testpage-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_script = testing::NewScript();
        ASSERT_TRUE(WriteScriptFile(m_dir + "/cat.rnv", m_script).ok());
        // Binary mode keeps each \r\n exactly as spelled, and the unnamed stream closes at the end
        // of the statement, so the bytes are on disk before the tool reads them.
        std::ofstream(m_dir + "/three.txt", std::ios::binary) << "<html>\r\n<body>\r\n</body>\r\n";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    testing::ToolRun tool(const std::string& args) const {
        return testing::RunTool("testpage " + args, m_dir + "/err");
    }

    std::string m_dir;
    AnimeScript m_script;
};

TEST_F(TestPageCommand, WritesTheTemplateThenTheProgramNextToTheScriptOrIntoOut) {
    Lines program;
    ASSERT_TRUE(GenerateScript(m_script, program).ok());
    const std::string expected =
        "<html>\r\n<body>\r\n</body>\r\n" + TextOfList(program) + "</html>\r\n";
    std::filesystem::create_directory(m_dir + "/out");
    // The empty string stands for a run without --out, whose page lands in m_dir beside cat.rnv.
    for (const std::string& out : {std::string(), m_dir + "/out"}) {
        const std::string args = m_dir + "/cat.rnv --template " + m_dir + "/three.txt" +
                                 (out.empty() ? "" : " --out " + out);
        const testing::ToolRun run = tool(args);
        const std::string page = (out.empty() ? m_dir : out) + "/" + kTestPageName;
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, page + "\n");
        EXPECT_EQ(FileContents(page), expected) << args;
    }
}

TEST_F(TestPageCommand, MissingTemplateIsAnErrorAndWritesNothing) {
    const std::string missing = m_dir + "/missing.txt";
    const testing::ToolRun run = tool(m_dir + "/cat.rnv --template " + missing);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "ファイル " + missing + " は開けません。\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/" + kTestPageName));
    // Leaving --template out is a usage error with code 2, while a named template that cannot be
    // opened gives 1.
    EXPECT_EQ(tool(m_dir + "/cat.rnv").exitCode, 2); // the template is needed
}

} // namespace
} // namespace runivo
