// SPDX-License-Identifier: GPL-3.0-or-later
// Every folder of tests/cases is one case: a script file and what the programs make of it,
// each compared byte for byte. With RUNIVO_UPDATE_CASES=1 the runner writes what it got
// instead, for a deliberate change (tests/cases/README.md).
#include "case_edits.h"
#include "case_outputs.h"
#include "tool_runner.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace runivo::test {
namespace {

namespace stdfs = std::filesystem;

const stdfs::path kCases = RUNIVO_TEST_DATA;

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : stdfs::directory_iterator(kCases))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Updating() {
    const char* update = std::getenv("RUNIVO_UPDATE_CASES");
    return update != nullptr && std::string(update) == "1";
}

std::optional<std::string> ReadIfThere(const stdfs::path& path) {
    if (!stdfs::exists(path))
        return std::nullopt;
    return ReadBytes(path);
}

// The first line where `actual` and `expected` part, for a message that shows the change
// rather than two whole files.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::size_t line = 1, begin = 0;
    for (;;) {
        const std::size_t endE = expected.find('\n', begin), endA = actual.find('\n', begin);
        const std::string e = expected.substr(begin, endE - begin);
        const std::string a = actual.substr(begin, endA - begin);
        if (e != a || endE != endA)
            return "line " + std::to_string(line) + ":\n  expected: " + e + "\n  actual:   " + a;
        if (endE == std::string::npos)
            return "the same";
        begin = endE + 1;
        ++line;
    }
}

class Case : public FolderTest, public ::testing::WithParamInterface<std::string> {
  protected:
    stdfs::path folder() const { return kCases / GetParam(); }

    // Compares `actual` with the case's file `name` (or writes it when updating); an
    // optional file is compared only where the case has one.
    void expectFile(const char* name, const std::string& actual, bool optional = false) const {
        const stdfs::path file = folder() / name;
        const std::optional<std::string> expected = ReadIfThere(file);
        if (Updating()) {
            if (expected || !optional)
                WriteBytes(file, actual);
            return;
        }
        if (!expected) {
            if (!optional)
                ADD_FAILURE() << file << " is missing: run the cases with RUNIVO_UPDATE_CASES=1";
            return;
        }
        EXPECT_TRUE(*expected == actual)
            << file << " differs at " << FirstDifference(*expected, actual);
    }
};

INSTANTIATE_TEST_SUITE_P(Cases, Case, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return CaseTestName(info.param); });

TEST_P(Case, ListingProgramsAndPlayAreAsExpected) {
    const CaseScript script = ReadCaseScript(folder() / "script.rnv");
    ASSERT_TRUE(script.status.ok()) << script.status.message;
    expectFile("listing.txt", ListingText(script.script));
    expectFile("program.js", ProgramText(script.script, Dialect::Exact));
    expectFile("program-current.js", ProgramText(script.script, Dialect::Current), true);

    // The trace as runivo-tool play prints it, on a copy so that the tool writes nothing
    // into the case.
    stdfs::copy_file(folder() / "script.rnv", m_dir / "script.rnv");
    const ToolRun play =
        RunTool({"play", "--frames", std::to_string(kPlayFrames), path("script.rnv")}, path(""));
    EXPECT_EQ(play.exitCode, 0) << play.err;
    expectFile("play.jsonl", play.out);
}

// The editing actions of a case that has them, then the listing after them.
TEST_P(Case, EditsEndInTheExpectedListing) {
    const std::optional<std::string> edits = ReadIfThere(folder() / "edits.txt");
    if (!edits)
        GTEST_SKIP() << "no edits.txt";
    CaseScript script = ReadCaseScript(folder() / "script.rnv");
    ASSERT_TRUE(script.status.ok()) << script.status.message;
    const std::optional<std::string> unread = RunEdits(*edits, script.script);
    ASSERT_FALSE(unread) << "edits.txt: cannot run \"" << *unread << '"';
    expectFile("listing-after-edits.txt", ListingText(script.script));
}

} // namespace
} // namespace runivo::test
