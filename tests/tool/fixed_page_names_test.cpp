// SPDX-License-Identifier: GPL-3.0-or-later
// A folder unpacked from elsewhere may hold links named like the pages that point out of
// it: the tool's pages replace such links in the folder and never write through them.
#include "model/script_file.h"
#include "script_fixtures.h"
#include "tool_runner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace runivo {
namespace {

namespace stdfs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Runs the html and testpage commands in a folder whose page names are already taken by symbolic
// links to files elsewhere. SetUp lays out an archive with a script and a page template, and
// beside it a folder with two files of known text. For each case the links are planted afresh, the
// tool is run, and then the outside files must be as they were, while the page's name must hold a
// real file with a script in it.
class FixedPageNames : public test::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        stdfs::create_directories(m_dir / "archive" / "out");
        stdfs::create_directories(m_dir / "outside");
        ASSERT_TRUE(WriteScriptFile(path("archive/cat.rnv"), test::NewScript()).ok());
        WriteBytes(m_dir / "archive" / "testsrc.txt", "<html>\r\n<body>\r\n</body>\r\n");
        for (const char* name : {".bashrc", ".profile"})
            WriteBytes(m_dir / "outside" / name, std::string("the user's own ") + name);
    }

    // The links of an archive in `folder`, pointing to the files outside.
    void plantLinks(const stdfs::path& folder) const {
        // A relative link is resolved from the folder that holds it, so a link in archive/out has
        // to climb two levels and one in archive only one.
        const std::string up = folder.filename() == "out" ? "../../" : "../";
        for (const auto& [page, target] :
             {std::pair{"newpage.htm", ".bashrc"}, std::pair{"testpage.htm", ".profile"}}) {
            // Creating a link fails where the name is taken, and the run before may have left a
            // page there. Removing a link takes away the link itself, not its target.
            stdfs::remove(folder / page);
            stdfs::create_symlink(up + "outside/" + target, folder / page);
        }
    }

    void expectOutsideUnchanged() const {
        for (const char* name : {".bashrc", ".profile"})
            EXPECT_EQ(ReadBytes(m_dir / "outside" / name), std::string("the user's own ") + name);
        // The two texts alone would not show a stray new file, so the entries are counted too.
        EXPECT_EQ(std::distance(stdfs::directory_iterator(m_dir / "outside"), {}), 2);
    }
};

TEST_F(FixedPageNames, PagesReplaceLinksInTheirFolderAndLeaveTheFilesOutsideAlone) {
    struct Case {
        std::vector<std::string> args;
        const char* folder; // where the page goes, in the archive
        const char* page;
    };
    const std::string script = path("archive/cat.rnv");
    const std::string templ = path("archive/testsrc.txt");
    const std::string out = path("archive/out");
    const Case cases[] = {
        {{"html", script}, "archive", "newpage.htm"},
        {{"html", "--dialect", "current", script}, "archive", "newpage.htm"},
        {{"html", "--out", out, script}, "archive/out", "newpage.htm"},
        {{"testpage", "--template", templ, script}, "archive", "testpage.htm"},
        {{"testpage", "--template", templ, "--out", out, script}, "archive/out", "testpage.htm"},
    };
    for (const Case& c : cases) {
        std::string where;
        for (const std::string& arg : c.args)
            where += arg + " ";
        const stdfs::path folder = m_dir / c.folder;
        plantLinks(folder);
        const test::ToolRun run = test::RunTool(c.args, m_dir.string());
        EXPECT_EQ(run.exitCode, 0) << where << ": " << run.err;
        expectOutsideUnchanged();
        const stdfs::path page = folder / c.page;
        // symlink_status looks at the name itself; a plain is_regular_file on the path would
        // follow a link left in place and pass.
        EXPECT_TRUE(stdfs::is_regular_file(stdfs::symlink_status(page))) << where;
        EXPECT_NE(ReadBytes(page).find("</script>"), std::string::npos) << where;
    }
}

} // namespace
} // namespace runivo
