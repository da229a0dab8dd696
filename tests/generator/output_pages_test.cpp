// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_size_limit.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace runivo {
namespace {

TEST(OutputPages, WrapTheProgram) {
    const Lines program{"<script>", "</script>"};
    // The same image element closes the clipboard lines and sits in the new page's body, so both
    // checks compare against this one string.
    const std::string element =
        "<img width=1 height=1 name=\"cImg\" style=\"position:absolute;display:none;\">";
    const Lines clipboard = ClipboardLines(program);
    // The two program lines, the hint and the element make four. The check is fatal because the
    // lines below index up to clipboard[3].
    ASSERT_EQ(clipboard.size(), 4u);
    EXPECT_EQ(clipboard[1], "</script>");
    // The paste hint in code page 932: "<!-- 次の行を" ... "下さい。>".
    EXPECT_EQ(clipboard[2].substr(0, 11), "<!-- \x8E\x9F\x82\xCC\x8Ds");
    EXPECT_EQ(clipboard[2].substr(clipboard[2].size() - 5), "\x82\xA2\x81\x42>");
    EXPECT_EQ(clipboard[3], element);

    // The program comes after the closed body. The browser fires the load event once the whole
    // page is parsed, so onLoad can call a function that this later script defines.
    EXPECT_EQ(NewPageLines(program),
              (Lines{"<html>", "<head>",
                     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">",
                     "<title></title>", "</head>", "<body onLoad=\"boot()\">", element, "",
                     "</body>", "<script>", "</script>", "</html>"}));
    // The template's lines come first and unchanged, and the closing "</html>" is added after the
    // program.
    EXPECT_EQ(TestPageLines({"t1", "t2", "t3"}, program),
              (Lines{"t1", "t2", "t3", "<script>", "</script>", "</html>"}));
    // Each line, an empty one too, gets its own CR LF, the last included, so a list without lines
    // gives no bytes at all.
    EXPECT_EQ(TextOfList({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(TextOfList({}), "");
}

// Gives each test a fresh directory of its own, so a test can count the files in it.
class TextFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "runivo-text-files-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's in place, so the pattern must be a
        // writable string and m_dir is set only afterwards. A failure here skips the test body.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const char* name) const { return m_dir + "/" + name; }

    // Reads the raw bytes, so the checks see the CRs as well; a file that cannot be opened reads
    // as empty.
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string m_dir;
};

TEST_F(TextFiles, WriteReplacesAndReadSplitsLines) {
    const std::string file = path("newpage.htm");
    ASSERT_TRUE(WriteLines(file, {"an old, longer first line"}).ok());
    // These 15 bytes are fewer than the 27 of the first write, so a write that did not drop the
    // old content would leave its tail behind.
    ASSERT_TRUE(WriteLines(file, {"\x95\x5C", "", "</html>"}).ok());
    EXPECT_EQ(contents(file), "\x95\x5C\r\n\r\n</html>\r\n");

    // Mixes CR LF, a bare LF, an empty line and a last line without an end. The temporary stream
    // closes at the end of the statement, so the file is complete before ReadLines opens it.
    std::ofstream(path("testsrc.txt"), std::ios::binary) << "<html>\r\n<body>\n\r\nlast";
    Lines lines{"replaced"};
    ASSERT_TRUE(ReadLines(path("testsrc.txt"), "testsrc.txt", lines).ok());
    EXPECT_EQ(lines, (Lines{"<html>", "<body>", "", "last"}));
}

TEST_F(TextFiles, FailuresNameTheirFile) {
    const std::string missing = path("no-such-folder/newpage.htm");
    // WriteLines names the path it was given, while ReadLines names its second argument and not
    // the path.
    EXPECT_EQ(WriteLines(missing, {"x"}).message, "ファイル " + missing + " を作成できません");

    Lines lines{"kept"};
    EXPECT_EQ(ReadLines(path("testsrc.txt"), "testsrc.txt", lines).message,
              "ファイル testsrc.txt は開けません");
    // A failed read leaves the caller's lines alone, where a successful one replaces them.
    EXPECT_EQ(lines, Lines{"kept"});

    // A FIFO in the template's place is refused at once instead of waited on, and a page
    // cannot take the place of one.
    ASSERT_EQ(::mkfifo(path("testsrc.txt").c_str(), 0666), 0);
    EXPECT_EQ(ReadLines(path("testsrc.txt"), "testsrc.txt", lines).message,
              "ファイル testsrc.txt は開けません");
    EXPECT_EQ(WriteLines(path("testsrc.txt"), {"x"}).message,
              "ファイル " + path("testsrc.txt") + " を作成できません");
    EXPECT_TRUE(std::filesystem::is_fifo(path("testsrc.txt")));
}

// A page that cannot be written whole (the file size limit stands for a full disk) leaves
// the previous page as it was and nothing beside it.
TEST_F(TextFiles, AFullDiskLeavesThePreviousPageWhole) {
    const std::string file = path("newpage.htm");
    ASSERT_TRUE(WriteLines(file, {"previous"}).ok());
    Status status;
    {
        const runivo::test::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        // 50 lines of 10 letters and CR LF come to 600, well over the limit of 100.
        status = WriteLines(file, Lines(50, std::string(10, 'x')));
    }
    EXPECT_EQ(status.message, "ストリーム書き込みエラー");
    EXPECT_EQ(contents(file), "previous\r\n");
    // The one entry is newpage.htm itself; a partly written file left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace runivo
