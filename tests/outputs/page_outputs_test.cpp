// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs the editor and the tool share: a page goes where the place says and its path
// comes back; a refusal or a file error comes back as the status, with nothing written.
#include "codec/page_file.h"
#include "folder_test.h"
#include "generator/generate_script.h"
#include "generator/text_files.h"
#include "outputs/clipboard_text.h"
#include "outputs/page_outputs.h"
#include "script_fixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace runivo {
namespace {

using test::ReadBytes;

// Gives each test a folder that holds one file, the template testsrc.txt. The tests of failure
// compare the whole folder with that single name, so another file written here would have to be
// added to their lists.
class PageOutputs : public test::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        test::WriteBytes(path("testsrc.txt"), "<html>\r\n<body>\r\n</body>\r\n");
    }

    // cat.rnv is not created by these tests: what counts is its folder, where the pages are
    // expected to land.
    OutputPlace place() const { return {path("cat.rnv"), {}, std::nullopt}; }

    // Each page output with its fixed name, as both programs call it.
    struct Output {
        const char* page;
        // The fixture comes in as an argument because Outputs() is static and has no test object
        // of its own; the lambdas reach place() and path() through it.
        std::function<PageOutput(const PageOutputs&, const AnimeScript&)> write;
    };
    static std::vector<Output> Outputs() {
        return {
            {"newpage.htm",
             [](const PageOutputs& t, const AnimeScript& s) {
                 return WriteNewPage(s, t.place(), Dialect::Exact);
             }},
            {"newpage.htm",
             [](const PageOutputs& t, const AnimeScript& s) {
                 return WriteNewPage(s, t.place(), Dialect::Current);
             }},
            {"testpage.htm",
             [](const PageOutputs& t, const AnimeScript& s) {
                 // The template goes in twice: the path to open, and the name that messages use
                 // for it.
                 return WriteTestPage(s, t.place(), t.path("testsrc.txt"), "testsrc.txt");
             }},
        };
    }
};

TEST_F(PageOutputs, APageGoesBesideTheScriptAndItsPathComesBack) {
    const AnimeScript script = test::NewScript();
    Lines program;
    // The program is generated here a second time, apart from the one inside WriteNewPage, so that
    // the expected bytes can be built from it and compared with the whole file.
    ASSERT_TRUE(GenerateScript(script, program, Dialect::Exact).ok());

    const PageOutput page = WriteNewPage(script, place(), Dialect::Exact);
    ASSERT_TRUE(page.status.ok()) << page.status.message;
    EXPECT_EQ(page.path, path("newpage.htm"));
    EXPECT_EQ(ReadBytes(page.path), TextOfList(NewPageFile(script, program, Dialect::Exact)));

    const PageOutput test = WriteTestPage(script, place(), path("testsrc.txt"), "testsrc.txt");
    ASSERT_TRUE(test.status.ok()) << test.status.message;
    EXPECT_EQ(test.path, path("testpage.htm"));
    Lines templateLines;
    ASSERT_TRUE(ReadLines(path("testsrc.txt"), "testsrc.txt", templateLines).ok());
    EXPECT_EQ(ReadBytes(test.path), TextOfList(TestPageLines(templateLines, program)));
}

TEST_F(PageOutputs, ARefusedScriptWritesNothing) {
    // An empty list leaves the script with no character, which is what the refusal is about.
    const AnimeScript noCharacter = test::NewScript({});
    for (const Output& output : Outputs()) {
        const PageOutput page = output.write(*this, noCharacter);
        EXPECT_EQ(page.status.message, "キャラクタが未定です") << output.page;
        EXPECT_TRUE(page.path.empty()) << output.page;
    }
    const ClipboardOutput clipboard = ClipboardText(noCharacter, Dialect::Exact);
    EXPECT_EQ(clipboard.status.message, "キャラクタが未定です");
    EXPECT_TRUE(clipboard.text.empty());
    // Checked after the three pages and the clipboard text, so a file left by one of them would
    // show up here.
    EXPECT_EQ(folderContents(), std::vector<std::string>{"testsrc.txt"});
}

TEST_F(PageOutputs, AFileErrorNamesTheFileAndWritesNothing) {
    const AnimeScript script = test::NewScript();
    // The path and the name differ on purpose: none.txt is what fails to open, yet the message
    // must say testsrc.txt, the name passed in.
    const PageOutput missingTemplate =
        WriteTestPage(script, place(), path("none.txt"), "testsrc.txt");
    EXPECT_EQ(missingTemplate.status.message, "ファイル testsrc.txt は開けません");
    // The folder "gone" is not created, so the page cannot be either. This message carries the
    // full path, where the template's had only a name.
    const OutputPlace gone{path("gone/cat.rnv"), {}, std::nullopt};
    const PageOutput noFolder = WriteNewPage(script, gone, Dialect::Exact);
    EXPECT_EQ(noFolder.status.message,
              "ファイル " + path("gone/newpage.htm") + " を作成できません");
    EXPECT_TRUE(missingTemplate.path.empty() && noFolder.path.empty());
    EXPECT_EQ(folderContents(), std::vector<std::string>{"testsrc.txt"});
}

} // namespace
} // namespace runivo
