// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool under an English desktop: its messages are English, what it writes is the
// same bytes as under a Japanese one, its listing stays Japanese unless --language en asks
// for the English words, which keep the listing's lines, tags and columns.
#include "model/script_file.h"
#include "tests/support/folder_test.h"
#include "tests/support/script_fixtures.h"
#include "tests/support/tool_runner.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

using namespace runivo;

namespace {

using runivo::test::ToolRun;

// The desktop's language for the tool while it is in scope (the tests run under LANGUAGE=ja).
class DesktopLanguage {
  public:
    // The last argument makes setenv replace the value the tests already run under.
    explicit DesktopLanguage(const char* language) { ::setenv("LANGUAGE", language, 1); }
    // Puts back "ja" and not the value found at construction, so with two nested objects the end
    // of the inner one also ends the outer one's language.
    ~DesktopLanguage() { ::setenv("LANGUAGE", "ja", 1); }
    // A copy's destructor would switch the language back to ja while the original is still in
    // scope.
    DesktopLanguage(const DesktopLanguage&) = delete;
    DesktopLanguage& operator=(const DesktopLanguage&) = delete;
};

// Any byte of a multi-byte UTF-8 character: the words of the English listing are ASCII.
bool HasNonAscii(const std::string& text) {
    // The bytes are read as unsigned char because a signed char would make those from 0x80 up
    // negative, and the comparison would never hold.
    for (unsigned char c : text)
        if (c >= 0x80)
            return true;
    return false;
}

// Blank lines inside the text are kept as empty strings, but the newline that ends the text adds
// no further line.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The column of every line's " : " by its indent: the initial settings' labels (indent 4)
// line up with each other, and so do the actions' (indent 8).
std::map<std::size_t, std::set<std::size_t>> ColonColumns(const std::vector<std::string>& lines) {
    std::map<std::size_t, std::set<std::size_t>> columns;
    for (const std::string& tagged : lines) {
        // Without a tab, find gives npos, and npos + 1 wraps to 0, so the whole line is kept.
        const std::string line = tagged.substr(tagged.find('\t') + 1); // after the tag, if any
        // This is a byte offset, which equals the column only for ASCII text, so it suits the
        // English listing and not the Japanese one.
        const std::size_t colon = line.find(" : ");
        if (colon == std::string::npos)
            continue;
        // For "    Size : 32" the indent is 4 and the colon's offset 8, so 8 joins the set under
        // 4. Labels that line up leave one value in each set.
        columns[line.find_first_not_of(' ')].insert(colon);
    }
    return columns;
}

// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits. The function builds the script only when a test asks for it.
struct ScriptCase {
    const char* name;
    std::function<AnimeScript()> make;
};

AnimeScript TenEvents() {
    AnimeScript s = test::NewScript({"a.gif", "b.gif"});
    // Fills the script to its limit while varying the codes: event 5 gets variable 5 and
    // comparison 1, event 8 gets variable 1 and comparison 0. As 7 and 4 share no factor, a pair
    // repeats only after 28 events.
    for (int k = 1; k <= kMaxEvents; ++k) {
        EventRecord& e = test::AddEvent(s);
        e.conditions[0].variable = static_cast<std::uint8_t>(k % 7);
        e.conditions[0].comparison = static_cast<std::uint8_t>(k % 4);
        e.hasFlag = true;
        e.flagValue = static_cast<std::int16_t>(-k);
    }
    return s;
}

const ScriptCase kScripts[] = {
    {"NewScriptWithoutPictures", [] { return test::NewScript({}); }},
    {"EveryKindOfLine", test::EveryKindOfLine},
    {"TenEvents", TenEvents},
};

// FolderTest already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class ToolListing : public test::FolderTest, public ::testing::WithParamInterface<ScriptCase> {
  protected:
    std::string writeScript() {
        const std::string file = path("script.rnv");
        // ASSERT_TRUE returns without a value, which a function returning a string cannot do,
        // hence EXPECT_TRUE.
        EXPECT_TRUE(WriteScriptFile(file, GetParam().make()).ok());
        return file;
    }
    ToolRun run(std::vector<std::string> args) const {
        return test::RunTool(std::move(args), m_dir.string());
    }
};

TEST_P(ToolListing, InEnglishKeepsTheLinesTagsAndColumns) {
    const std::string file = writeScript();
    const ToolRun japanese = run({"listing", "--tags", file});
    const ToolRun english = run({"listing", "--tags", "--language", "en", file});
    ASSERT_EQ(japanese.exitCode, 0) << japanese.err;
    ASSERT_EQ(english.exitCode, 0) << english.err;
    const std::vector<std::string> ja = LinesOf(japanese.out);
    const std::vector<std::string> en = LinesOf(english.out);
    // This must stop the test on a mismatch, because the loop indexes ja with en's positions.
    ASSERT_EQ(en.size(), ja.size());
    // For a line without a tag, npos + 1 wraps to 0 and both prefixes compared are empty.
    for (std::size_t k = 0; k < en.size(); ++k) {
        // the tag before the tab, and the indent, as in Japanese
        EXPECT_EQ(en[k].substr(0, en[k].find('\t') + 1), ja[k].substr(0, ja[k].find('\t') + 1));
        EXPECT_EQ(en[k].find_first_not_of(" \t"), ja[k].find_first_not_of(" \t")) << en[k];
        EXPECT_FALSE(HasNonAscii(en[k])) << en[k];
    }
    for (const auto& [indent, columns] : ColonColumns(en))
        EXPECT_EQ(columns.size(), 1U) << "the colons at indent " << indent << " do not line up";
}

TEST_P(ToolListing, StaysTheFilesOwnWhateverTheDesktopSpeaks) {
    const std::string file = writeScript();
    const ToolRun japanese = run({"listing", file});
    const ToolRun explicitly = run({"listing", "--language", "ja", file});
    // Declared after the first two runs, so those are made under ja and only the next one under
    // en.
    DesktopLanguage english("en");
    const ToolRun underEnglish = run({"listing", file});
    EXPECT_EQ(underEnglish.out, japanese.out);
    EXPECT_EQ(explicitly.out, japanese.out);
    // Three empty outputs would also be equal; finding the settings heading shows there is a
    // listing and that it is Japanese.
    EXPECT_NE(japanese.out.find("初期設定"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ToolListing, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

class ToolLanguage : public test::FolderTest {
  protected:
    ToolRun run(std::vector<std::string> args) const {
        return test::RunTool(std::move(args), m_dir.string());
    }
};

TEST_F(ToolLanguage, AnUnknownListingLanguageIsAUsageError) {
    const std::string file = path("script.rnv");
    ASSERT_TRUE(WriteScriptFile(file, test::NewScript()).ok());
    // The script file is valid, so the language is the only thing left to refuse.
    EXPECT_EQ(run({"listing", "--language", "de", file}).exitCode, 2);
}

TEST_F(ToolLanguage, MessagesFollowTheDesktopsLanguage) {
    const std::string missing = path("missing.rnv");
    const std::string noCharacter = path("blank.rnv");
    // A script without pictures can be saved and read; it is making the program from it that
    // fails.
    ASSERT_TRUE(WriteScriptFile(noCharacter, test::NewScript({})).ok());
    EXPECT_EQ(run({"script", missing}).err, "ファイルが見つかりません。\n");
    EXPECT_EQ(run({"script", noCharacter}).err, "キャラクタが未定です。\n");
    // From here to the end of the test the tool runs under English, so the same two failures are
    // asked for again.
    DesktopLanguage english("en");
    EXPECT_EQ(run({"script", missing}).err, "File not found.\n");
    EXPECT_EQ(run({"script", noCharacter}).err, "The character has no picture yet.\n");
}

// Every file and every output is the same bytes under an English desktop as under a
// Japanese one.
TEST_F(ToolLanguage, WritesTheSameBytesWhateverTheDesktopSpeaks) {
    const std::string file = path("script.rnv");
    ASSERT_TRUE(WriteScriptFile(file, test::EveryKindOfLine()).ok());
    const std::vector<std::vector<std::string>> commands = {
        {"script", file},
        {"script", "--dialect", "current", file},
        {"script", "--encoding", "cp932", file},
        {"html", "--out", path("ja"), file},
        {"new", path("new-ja.rnv")},
    };
    std::filesystem::create_directories(path("ja"));
    std::filesystem::create_directories(path("en"));
    std::vector<std::string> japanese;
    // Output k is stored at the command's own index, which the English pass below uses to find its
    // counterpart.
    for (const std::vector<std::string>& command : commands)
        japanese.push_back(run(command).out);
    const std::string page = test::ReadBytes(path("ja/newpage.htm"));
    const std::string created = test::ReadBytes(path("new-ja.rnv"));
    DesktopLanguage english("en");
    for (std::size_t k = 0; k < commands.size(); ++k) {
        std::vector<std::string> command = commands[k];
        // Only words equal to a whole output path are swapped, so the English run writes files of
        // its own and the Japanese ones stay for comparison.
        for (std::string& word : command) {
            if (word == path("ja"))
                word = path("en");
            if (word == path("new-ja.rnv"))
                word = path("new-en.rnv");
        }
        // The local variable hides the member function inside its own initialiser, so the call
        // needs this->.
        const ToolRun run = this->run(command);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Only script prints the content itself. html prints the path of its page, which differs
        // between the two folders, so its file is compared below instead.
        if (command.front() == "script") {
            EXPECT_EQ(run.out, japanese[k]) << command[1];
        }
    }
    EXPECT_EQ(test::ReadBytes(path("en/newpage.htm")), page);
    EXPECT_EQ(test::ReadBytes(path("new-en.rnv")), created);
    // Guards the page comparison above, which two empty results would also pass.
    EXPECT_FALSE(page.empty());
}

} // namespace
