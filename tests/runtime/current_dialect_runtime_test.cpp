// SPDX-License-Identifier: GPL-3.0-or-later
// The program for today's browsers in the editor's runtime: the same frames as the exact
// program, state kept to itself, and an anime speed of 0 in both programs.
#include "generator/generate_script.h"
#include "page_run.h"
#include "qt_application.h"
#include "runtime/page_runtime.h"
#include "script_fixtures.h"

#include <gtest/gtest.h>
#include <memory>

namespace runivo {
namespace {

using test::AddEvent;
using test::AddEventAtFrame;
using test::NewScript;
using test::RunFrames;

class CurrentDialectRuntime : public ::testing::Test {
  protected:
    void SetUp() override { test::EnsureApplication(); }

    // A page whose program runs from its load event: the exact page's body calls boot(),
    // the current program starts itself.
    static std::unique_ptr<PageRuntime> boot(const AnimeScript& script, Dialect dialect) {
        std::vector<std::string> lines;
        EXPECT_TRUE(GenerateScript(script, lines, dialect).ok());
        PageEnvironment environment;
        if (dialect == Dialect::Current)
            environment.onLoad.clear();
        return test::BootProgram(lines, environment);
    }
};

// What a page shows of a frame: the picture, its place, whether it shows, when.
struct Shown {
    QString picture;
    double left;
    double top;
    bool visible;
    qint64 time;
    bool running;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> shown(const std::vector<FrameReport>& reports) {
    std::vector<Shown> out;
    for (const FrameReport& r : reports)
        out.push_back({r.picture, r.left, r.top, r.visible, r.time, r.frameTimerRunning});
    return out;
}

// Every kind of action, run counts, the flag, conditions over w and h, and an end.
AnimeScript busyScript() {
    AnimeScript script = NewScript({"a.gif", "b.gif"});
    EventRecord& start = script.records[0];
    start.posX = "w/4";
    start.posY = "h-100";
    start.speedX = 3;
    start.speedY = -1;
    start.accelY = 1;
    start.animeSpeed = 2;
    script.frameTiming = 30;

    EventRecord& turn = AddEvent(script);
    turn.conditions[0].variable = ConditionVariable::CharacterX;
    turn.conditions[0].value = "w/4+20";
    turn.runCount = 1;
    turn.hasSpeedX = true;
    turn.speedX = -6;
    turn.hasCharacter = true;
    turn.images = {"c.gif", "d.gif", "e.gif"};
    turn.hasFlag = true;
    turn.flagOperation = FlagOperation::Increment;
    turn.hasSize = true;
    turn.width = 48;
    turn.height = 40;

    EventRecord& jump = AddEvent(script);
    jump.conditions[0].variable = ConditionVariable::Flag;
    jump.conditions[0].comparison = Comparison::Equal;
    jump.conditions[0].value = "1";
    jump.combinator = "&&";
    jump.conditions[1].variable = ConditionVariable::FrameCount;
    jump.conditions[1].value = "20";
    jump.runCount = 2;
    jump.hasMove = true;
    jump.posX = "w/2";
    jump.posY = "h/3";
    jump.hasAccelX = true;
    jump.accelX = 1;
    jump.hasAnimeSpeed = true;
    jump.animeSpeed = 1;

    EventRecord& stop = AddEventAtFrame(script, "45");
    stop.hasEnd = true;
    stop.endErase = true;
    return script;
}

TEST_F(CurrentDialectRuntime, PlaysTheSameFramesAsTheExactProgram) {
    const AnimeScript script = busyScript();
    const auto exact = boot(script, Dialect::Exact);
    const auto current = boot(script, Dialect::Current);
    const auto exactFrames = RunFrames(*exact, 60);
    const auto currentFrames = RunFrames(*current, 60);
    ASSERT_EQ(exactFrames.size(), 45u) << "the end action stops the exact program at frame 45";
    const auto want = shown(exactFrames);
    const auto got = shown(currentFrames);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t f = 0; f < want.size(); ++f) {
        EXPECT_EQ(got[f].picture, want[f].picture) << "frame " << f + 1;
        EXPECT_EQ(got[f].left, want[f].left) << "frame " << f + 1;
        EXPECT_EQ(got[f].top, want[f].top) << "frame " << f + 1;
        EXPECT_EQ(got[f].visible, want[f].visible) << "frame " << f + 1;
        EXPECT_EQ(got[f].time, want[f].time) << "frame " << f + 1;
        EXPECT_EQ(got[f].running, want[f].running) << "frame " << f + 1;
    }
    // The events did run: the pictures changed and the character moved to w/2 = 320.
    EXPECT_EQ(want[20].picture, "c.gif");
    EXPECT_EQ(want.back().visible, false);
    EXPECT_FALSE(current->hasTimers());
    EXPECT_EQ(current->report().width, 48);
}

TEST_F(CurrentDialectRuntime, KeepsItsStateToItself) {
    AnimeScript script = NewScript();
    script.records[0].speedX = 2;
    std::vector<std::string> lines;
    ASSERT_TRUE(GenerateScript(script, lines, Dialect::Current).ok());
    // The page's own script, before the program, uses some of the same names.
    lines.insert(lines.begin(),
                 {"<script>", "var x = \"page\"; function doframe(){ return 7; }", "</script>"});
    PageEnvironment environment;
    environment.onLoad.clear();
    PageRuntime runtime(environment);
    runtime.loadProgram(lines);
    ASSERT_TRUE(runtime.boot());
    const auto reports = RunFrames(runtime, 3);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports.back().left, 6);
    EXPECT_EQ(runtime.evaluate("x").toString(), "page");
    EXPECT_EQ(runtime.evaluate("doframe()").toInt(), 7);
    for (const char* name : {"fc", "vx", "w", "i", "pic", "tID", "evc", "boot", "pwait"})
        EXPECT_EQ(runtime.evaluate(QStringLiteral("typeof ") + QLatin1String(name)).toString(),
                  "undefined")
            << name;
    // The old page's global picture stays as it was: the program moved its own by id.
    EXPECT_EQ(runtime.evaluate("cImg.src").toString(), "");
    EXPECT_EQ(runtime.evaluate("navigator.appName").toString(), "Microsoft Internet Explorer");
    EXPECT_EQ(runtime.status(), "");
}

// Anime speed 0 keeps pic[ps], the first picture of the current set, while the character
// goes on moving and the events go on running: here 2 -> 0 -> 2 by events.
TEST_F(CurrentDialectRuntime, AnimeSpeedZeroHoldsTheFirstPictureOfTheSet) {
    AnimeScript script = NewScript({"a.gif", "b.gif", "c.gif"});
    script.records[0].animeSpeed = 2;
    script.records[0].speedX = 1;
    EventRecord& hold = AddEventAtFrame(script, "3");
    hold.hasAnimeSpeed = true;
    hold.animeSpeed = 0;
    EventRecord& other = AddEventAtFrame(script, "5");
    other.hasCharacter = true;
    other.images = {"d.gif", "e.gif"};
    EventRecord& resume = AddEventAtFrame(script, "7");
    resume.hasAnimeSpeed = true;
    resume.animeSpeed = 2;

    const std::vector<QString> pictures = {
        "a.gif", "b.gif",         // fc 1, 2 at speed 2: floor(fc/2) % 3
        "a.gif", "a.gif",         // fc 3, 4 at speed 0: pic[ps]
        "d.gif", "d.gif",         // fc 5, 6: the new set's first picture
        "e.gif", "d.gif", "d.gif" // fc 7..9 at speed 2 again: floor(fc/2) % 2 + 3
    };
    AnimeScript startsAtZero = NewScript({"a.gif", "b.gif"});
    startsAtZero.records[0].animeSpeed = 0;
    for (const Dialect dialect : {Dialect::Exact, Dialect::Current}) {
        const auto runtime = boot(script, dialect);
        const auto reports = RunFrames(*runtime, 9);
        ASSERT_EQ(reports.size(), 9u) << static_cast<int>(dialect);
        for (std::size_t f = 0; f < reports.size(); ++f) {
            EXPECT_EQ(reports[f].picture, pictures[f]) << "frame " << f + 1;
            EXPECT_EQ(reports[f].left, static_cast<double>(f + 1)) << "frame " << f + 1;
        }
        EXPECT_FALSE(runtime->error().has_value());

        const auto still = boot(startsAtZero, dialect);
        for (const FrameReport& r : RunFrames(*still, 4))
            EXPECT_EQ(r.picture, "a.gif");
        EXPECT_FALSE(still->error().has_value());
    }
}

} // namespace
} // namespace runivo
