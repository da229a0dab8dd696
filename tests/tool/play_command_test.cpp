// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool play: the trace of a script's frames, run as the user runs it.
#include "hostile_scripts.h"
#include "model/script_file.h"
#include "runtime/page_worker_server.h"
#include "script_fixtures.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace runivo {
namespace {

using test::RunTool;
using test::ToolRun;

class PlayCommand : public test::FolderTest {
  protected:
    std::string write(const AnimeScript& script) const {
        const std::string file = path("script.rnv");
        EXPECT_TRUE(WriteScriptFile(file, script).ok());
        return file;
    }
    ToolRun play(const std::string& args) const { return RunTool("play " + args, path("err")); }
};

// Two pictures, one a Japanese name; event 1 fires once at frame 2 (flag set, x speed
// reversed), event 2 moves the character to (0, 0) and ends the animation without hiding
// it at frame 4: the frame is left before the picture is moved, so it stays where it was.
AnimeScript TwoEventScript() {
    AnimeScript script = test::NewScript({"a.gif", "\x94\x4c.gif"}); // a.gif, 猫.gif
    EventRecord& start = script.records[0];
    start.posX = "w-48";
    start.posY = "h/2";
    start.speedX = 5;
    start.speedY = -1;
    EventRecord& turn = test::AddEvent(script);
    turn.conditions[0] = {ConditionVariable::FrameCount, ShortText<10>{"2"}, Comparison::Equal};
    turn.hasSpeedX = true;
    turn.speedX = -3;
    turn.hasFlag = true;
    turn.flagOperation = FlagOperation::Set;
    turn.flagValue = -2;
    EventRecord& end = test::AddEvent(script);
    end.conditions[0] = {ConditionVariable::FrameCount, ShortText<10>{"4"}, Comparison::AtLeast};
    end.hasMove = true;
    end.hasEnd = true;
    end.endErase = false;
    return script;
}

TEST_F(PlayCommand, PrintsOneLinePerFrameUntilTheEnd) {
    const ToolRun run = play(write(TwoEventScript()) + " --size 200x100");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // x starts at 200 - 48, y at floor(100 / 2); the end frame leaves the motion step out
    // and shows the picture where it stood, though the program's x and y are 0 by then.
    EXPECT_EQ(run.out,
              "{\"fc\":1,\"x\":157,\"y\":49,\"picture\":\"猫.gif\",\"shown\":true,\"fl\":0,"
              "\"evc\":[0,0]}\n"
              "{\"fc\":2,\"x\":154,\"y\":48,\"picture\":\"a.gif\",\"shown\":true,\"fl\":-2,"
              "\"evc\":[1,0]}\n"
              "{\"fc\":3,\"x\":151,\"y\":47,\"picture\":\"猫.gif\",\"shown\":true,\"fl\":-2,"
              "\"evc\":[1,0]}\n"
              "{\"fc\":4,\"x\":151,\"y\":47,\"picture\":\"猫.gif\",\"shown\":true,\"fl\":-2,"
              "\"evc\":[1,0]}\n");
}

// A text the program makes may hold control characters: in the JSON each is an escape, and
// the rest is as it is.
TEST_F(PlayCommand, EveryControlCharacterOfATextIsAnEscape) {
    // A picture name is the one text of a file that reaches the trace as it stands: its
    // escape sequence and its DEL (which the code page reads as U+001A) are written as
    // escapes, never as the bytes a terminal acts on.
    AnimeScript script = test::NewScript({"a\x1B]0;T\x07\x7F.gif"});
    const ToolRun run = play(write(script) + " --frames 1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"picture\":\"a\\u001b]0;T\\u0007\\u001a.gif\""), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find_first_of("\x1B\x07\x1A\x7F"), std::string::npos) << run.out;
}

TEST_F(PlayCommand, SeedDecidesTheRandomConditionAndFramesBoundTheTrace) {
    AnimeScript script = test::NewScript();
    EventRecord& flip = test::AddEvent(script);
    flip.runCount = 0;
    flip.conditions[0] = {ConditionVariable::Random, ShortText<10>{"5000"}, Comparison::AtMost};
    flip.hasFlag = true;
    const std::string file = write(script);
    const ToolRun first = play(file + " --seed 11 --frames 40");
    const ToolRun again = play(file + " --frames 40 --seed 11");
    const ToolRun other = play(file + " --seed 12 --frames 40");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 40);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
}

TEST_F(PlayCommand, RefusesBadArgumentsAndScriptsWithoutPictures) {
    const std::string file = write(TwoEventScript());
    const struct {
        std::string args;
        int exitCode;
    } cases[] = {
        {"", 2},
        {file + " --frames", 2},
        {file + " --frames -1", 2},
        {file + " --frames ten", 2},
        {file + " --frames 1000001", 2},
        {file + " --seed 4294967296", 2},
        {file + " --size 640", 2},
        {file + " --size 0x480", 2},
        {file + " --size 640x0", 2},
        {file + " --size 640x480x2", 2},
        {file + " --speed 3", 2},
        {file + " " + file, 2},
        {path("missing.rnv"), 1},
    };
    for (const auto& c : cases) {
        const ToolRun run = play(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_TRUE(run.out.empty()) << c.args;
        EXPECT_FALSE(run.err.empty()) << c.args;
    }
    const ToolRun refused = play(write(test::NewScript({})));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "キャラクタが未定です。\n");

    // A condition on a name the program does not have is refused before any frame plays.
    AnimeScript named = test::NewScript();
    test::AddEvent(named).conditions[0] = {ConditionVariable::FrameCount, ShortText<10>{"zz"},
                                           Comparison::Equal};
    const ToolRun unnamed = play(write(named) + " --frames 5");
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_EQ(unnamed.err,
              std::string("イベント1の実行条件1の値「zz」") + test::kNotAnExpression + "。\n");
    EXPECT_EQ(unnamed.out, "");
}

// The largest peak of memory of any process this test has waited for, the tool's worker
// among them (the tool waits for it), in kilobytes.
long PeakOfChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

TEST_F(PlayCommand, PrintsAsItGoesWithMemoryFlatUpToTheStatedLimit) {
    AnimeScript script = test::NewScript();
    script.records[0].speedX = 1;
    EventRecord& always = test::AddEvent(script);
    always.runCount = 0;
    always.hasFlag = true;
    const std::string file = write(script);
    // A hundred times the frames take no more memory: each line goes out as it is made.
    const std::string lines = path("lines");
    ASSERT_EQ(RunTool({"play", file, "--frames", "300"}, m_dir.string(), lines).exitCode, 0);
    const long few = PeakOfChildren();
    ASSERT_EQ(RunTool({"play", file, "--frames", "30000"}, m_dir.string(), lines).exitCode, 0);
    const long many = PeakOfChildren();
    // (AddressSanitizer keeps freed memory in quarantine, some hundred megabytes of it.)
    if (!kAddressSanitized) {
        EXPECT_LT(many, few + few / 4) << few << " KB for 300 frames, " << many << " for 30,000";
    }
    const std::string out = test::ReadBytes(lines);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 30000);
    EXPECT_TRUE(
        out.ends_with("\"fc\":30000,\"x\":30000,\"y\":0,\"picture\":\"a.gif\",\"shown\":true,"
                      "\"fl\":30000,\"evc\":[0]}\n"))
        << out.substr(out.size() - 200);
    // The limit --help states is the one play keeps.
    const ToolRun help = RunTool(std::vector<std::string>{"--help"}, m_dir.string());
    EXPECT_NE(help.out.find("0 to 1000000"), std::string::npos) << help.out;
}

} // namespace
} // namespace runivo
