// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "page_run.h"
#include "qt_application.h"
#include "runtime/page_runtime.h"
#include "script_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace runivo {
namespace {

using test::AddEvent;
using test::NewScript;

// The tests turn a script into program lines, load them into a PageRuntime and step it on a
// virtual clock, so seconds of waiting cost no real time. The path is program(), then boot(), then
// frames() or the runtime's own stepFrame() and runUntil(). After boot the program waits one
// second for its pictures and then runs a frame every frameTiming milliseconds, 100 unless the
// script sets another. Tests that need a handmade or altered program skip boot() and drive a
// PageRuntime directly.
class PageRuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override { test::EnsureApplication(); }

    static std::vector<std::string> program(const AnimeScript& script) {
        std::vector<std::string> lines;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(GenerateScript(script, lines).ok());
        return lines;
    }

    // The default environment is a browser that the program agrees to run in; tests pass another
    // to change the browser or the loading of pictures.
    static std::unique_ptr<PageRuntime> boot(const AnimeScript& script,
                                             PageEnvironment environment = {}) {
        return test::BootProgram(program(script), std::move(environment));
    }

    // Returns fewer than count reports when the run ends early, so callers check the size before
    // indexing.
    static std::vector<FrameReport> frames(PageRuntime& runtime, int count) {
        return test::RunFrames(runtime, count);
    }
};

TEST_F(PageRuntimeTest, SpeedAndAccelerationMoveTheCharacterEveryFrame) {
    AnimeScript script = NewScript();
    EventRecord& start = script.records[0];
    start.posX = "10";
    start.posY = "h/3"; // 480 / 3 = 160, rounded down anyway
    // Across: the speed goes 3, 4, 5 and x goes 10, 14, 19. Down there is no acceleration, so y
    // goes 160, 158, 156.
    start.speedX = 3;
    start.speedY = -2;
    start.accelX = 1;
    start.width = 20;
    script.frameTiming = 50;
    const auto runtime = boot(script);
    // The text stands in the status line during the loading wait and is cleared by the time the
    // first frame is reported.
    EXPECT_EQ(runtime->status().toStdString(), "Runivo the Runivo editor team");
    EXPECT_FALSE(runtime->report().visible);

    const auto reports = frames(*runtime, 2);
    ASSERT_EQ(reports.size(), 2u);
    // fc is raised first, then speed += acceleration, then position += speed.
    const FrameReport& first = reports[0];
    EXPECT_EQ(first.fc, 1);
    EXPECT_EQ(first.vx, 4);
    EXPECT_EQ(first.x, 14);
    EXPECT_EQ(first.vy, -2);
    EXPECT_EQ(first.y, 158);
    EXPECT_EQ(first.time, 1050); // the loading wait runs after one second, then one frame time
    EXPECT_TRUE(first.visible);
    EXPECT_TRUE(first.frameTimerRunning);
    EXPECT_EQ(first.picture, "a.gif");
    EXPECT_EQ(first.width, 20);
    EXPECT_EQ(runtime->status(), "");

    const FrameReport& second = reports[1];
    EXPECT_EQ(second.fc, 2);
    EXPECT_EQ(second.vx, 5);
    EXPECT_EQ(second.x, 19);
    EXPECT_EQ(second.y, 156);
    EXPECT_EQ(second.time, 1100);

    // The end time is included: frames at 1150, 1200, 1250 and 1300 make four, which brings fc
    // from 2 to 6.
    EXPECT_EQ(runtime->runUntil(1300).size(), 4u);
    EXPECT_EQ(runtime->time(), 1300);
    EXPECT_EQ(runtime->report().fc, 6);
}

TEST_F(PageRuntimeTest, RunCountLimitsHowOftenAnEventFires) {
    AnimeScript script = NewScript();
    EventRecord& e = AddEvent(script);
    e.conditions[0].variable = ConditionVariable::FrameCount;
    e.conditions[0].value = "1"; // fc >= 1: holds in every frame
    // The condition goes on holding, so only the count can stop the event: the flag rises in
    // frames 1 and 2 and then stays at 2.
    e.runCount = 2;
    e.hasFlag = true;
    e.flagOperation = FlagOperation::Increment;
    const auto runtime = boot(script);
    std::vector<double> flags;
    for (const FrameReport& f : frames(*runtime, 5))
        flags.push_back(f.fl);
    EXPECT_EQ(flags, (std::vector<double>{1, 2, 2, 2, 2}));
}

// The character starts at 0 and moves 5 a frame, so x is 5, then 10. In the third frame the event
// ends the run before the position is changed, and x is still 10. Ten frames are asked for, but
// only three come.
TEST_F(PageRuntimeTest, EndActionStopsBeforeTheMotionStep) {
    for (const bool erase : {true, false}) {
        AnimeScript script = NewScript();
        script.records[0].speedX = 5;
        EventRecord& e = AddEvent(script);
        e.conditions[0].variable = ConditionVariable::FrameCount;
        e.conditions[0].comparison = Comparison::Equal;
        e.conditions[0].value = "3";
        e.hasEnd = true;
        e.endErase = erase;
        const auto runtime = boot(script);
        const auto reports = frames(*runtime, 10);
        ASSERT_EQ(reports.size(), 3u) << erase;
        const FrameReport& last = reports.back();
        EXPECT_EQ(last.fc, 3);
        EXPECT_EQ(last.x, 10) << "the third frame does not move";
        EXPECT_EQ(last.visible, !erase);
        EXPECT_FALSE(last.frameTimerRunning);
        // Ending must clear the timers, or the page would go on running frames after its last.
        EXPECT_FALSE(runtime->hasTimers());
        EXPECT_FALSE(runtime->error().has_value());
    }
}

TEST_F(PageRuntimeTest, CharacterActionSwitchesToTheEventsPictures) {
    AnimeScript script = NewScript({"a.gif", "b.gif"});
    EventRecord& e = AddEvent(script);
    e.conditions[0].variable = ConditionVariable::FrameCount;
    e.conditions[0].comparison = Comparison::Equal;
    e.conditions[0].value = "2";
    // The event's pictures follow a.gif and b.gif in one list, so they start at index 2. The index
    // depends on fc, not on when the switch happened: at fc 2 it is 2 % 3 + 2 = 4, so e.gif shows
    // first, and c.gif comes at fc 3.
    e.hasCharacter = true;
    e.images = {"c.gif", "d.gif", "e.gif"};
    const auto runtime = boot(script);
    std::vector<QString> shown;
    for (const FrameReport& f : frames(*runtime, 5))
        shown.push_back(f.picture);
    // Picture floor(fc / as) % pc + ps: frame 1 of a.gif b.gif, then fc 2..5 of c, d, e.
    EXPECT_EQ(shown, (std::vector<QString>{"b.gif", "e.gif", "c.gif", "d.gif", "e.gif"}));
}

TEST_F(PageRuntimeTest, OtherBrowsersRunNothing) {
    // One case differs in name, the other has the right name with a different version, so both
    // parts of the check are covered.
    struct Case {
        const char* appName;
        const char* appVersion;
    } const cases[] = {
        {"Netscape", "4.0 (Win95; I)"},
        {"Microsoft Internet Explorer", "5.0 (compatible; MSIE 5.0; Windows 98)"},
    };
    for (const Case& c : cases) {
        PageEnvironment environment;
        environment.appName = c.appName;
        environment.appVersion = c.appVersion;
        const auto runtime = boot(NewScript(), environment);
        // Boot itself succeeds but starts nothing, so there is no frame to step to and the picture
        // stays hidden.
        EXPECT_FALSE(runtime->hasTimers()) << c.appName;
        EXPECT_FALSE(runtime->stepFrame().has_value()) << c.appName;
        EXPECT_FALSE(runtime->report().visible) << c.appName;
        EXPECT_EQ(runtime->status(), "") << c.appName;
    }
}

TEST_F(PageRuntimeTest, CharacterWaitsHiddenUntilEveryPictureHasLoaded) {
    bool loaded = false;
    PageEnvironment environment;
    // The lambda holds a reference to the flag, so setting it later makes b.gif count as loaded at
    // the next wait.
    environment.isLoaded = [&loaded](const QString& src) { return src != "b.gif" || loaded; };
    const auto runtime = boot(NewScript({"a.gif", "b.gif"}), environment);
    EXPECT_TRUE(runtime->runUntil(3500).empty());
    EXPECT_EQ(runtime->status(), "Runivo: pictures load in progress...");
    EXPECT_FALSE(runtime->report().visible);
    // The clock stands at 3500, so the limit reaches 5500: the waits at 4000 and 5000 run, and the
    // one at 6000 is out of reach. Unlike runUntil, stepFrame leaves the clock at the last timer
    // that ran.
    EXPECT_FALSE(runtime->stepFrame(2000).has_value()) << "no frame within the wait";
    EXPECT_EQ(runtime->time(), 5000) << "the waits of 4 and 5 seconds ran";
    loaded = true;
    const auto frame = runtime->stepFrame();
    ASSERT_TRUE(frame.has_value());
    // The wait at 6000 finds every picture loaded, and the first frame follows one frame time of
    // 100 ms later.
    EXPECT_EQ(frame->time, 6100);
    EXPECT_TRUE(frame->visible);
}

TEST_F(PageRuntimeTest, ScriptErrorsNameTheirLine) {
    // A name without a value yet fails in the start position, in boot; a name the program
    // does not have (in a line edited here, as no script's text may hold one), in a frame.
    AnimeScript inBoot = NewScript();
    inBoot.records[0].posX = "vx+1";
    AnimeScript inFrame = NewScript();
    AddEvent(inFrame);
    std::vector<std::string> frameLines = program(inFrame);
    // The line must match the generated text exactly. The assertion below stops the test if the
    // generator's wording changes, before the iterator is written through.
    const auto condition =
        std::find(frameLines.begin(), frameLines.end(), "  if((x>=0)&&evc[0]<1){");
    ASSERT_NE(condition, frameLines.end());
    *condition = "  if((x>=right)&&evc[0]<1){";

    struct Case {
        const char* name;
        std::vector<std::string> lines;
        // Looked up in lines to get the expected number, so it has to be the first line with this
        // text.
        const char* failingLine;
        bool failsInBoot;
    } const cases[] = {
        {"boot", program(inBoot), "    x = vx+1;", true},
        {"frame", frameLines, "  if((x>=right)&&evc[0]<1){", false},
        // A whole page: lines count from the page's first line.
        {"frame in a page", NewPageLines(frameLines), "  if((x>=right)&&evc[0]<1){", false},
    };
    for (const Case& c : cases) {
        PageRuntime runtime;
        runtime.loadProgram(c.lines);
        // An error during boot makes boot() return false. One in a frame lets boot() succeed and
        // shows only as a step without a frame.
        EXPECT_EQ(runtime.boot(), !c.failsInBoot) << c.name;
        if (!c.failsInBoot) {
            EXPECT_FALSE(runtime.stepFrame().has_value()) << c.name;
        }
        ASSERT_TRUE(runtime.error().has_value()) << c.name;
        const auto at = std::find(c.lines.begin(), c.lines.end(), c.failingLine);
        ASSERT_NE(at, c.lines.end());
        // Line numbers start at 1 while the index starts at 0, hence the + 1.
        EXPECT_EQ(runtime.error()->line, at - c.lines.begin() + 1) << c.name;
        EXPECT_TRUE(runtime.error()->message.startsWith("ReferenceError")) << c.name;
        // A stopped run stays stopped.
        EXPECT_FALSE(runtime.stepFrame().has_value()) << c.name;
    }
}

TEST_F(PageRuntimeTest, TimersRunInDueOrderAndThrownValuesAreReported) {
    PageRuntime runtime;
    runtime.loadProgramText("function boot(){\n"
                            "  tick = 0;\n"
                            "  setInterval(function(){ tick++; }, 10);\n"
                            "  setInterval(\"doframe()\", 100);\n"
                            "}\n"
                            "function doframe(){\n"
                            "  throw \"not an Error object\";\n"
                            "}\n");
    ASSERT_TRUE(runtime.boot());
    // The step gives no frame because doframe throws before finishing.
    EXPECT_FALSE(runtime.stepFrame().has_value());
    // The function timer, set first, also runs first at 100 ms.
    EXPECT_EQ(runtime.evaluate("tick").toInt(), 10);
    EXPECT_EQ(runtime.time(), 100);
    ASSERT_TRUE(runtime.error().has_value());
    // A thrown string has no error type in front of it, and its line is still reported: the throw
    // is the seventh line of the text above.
    EXPECT_EQ(runtime.error()->message, "not an Error object");
    EXPECT_EQ(runtime.error()->line, 7);
}

TEST_F(PageRuntimeTest, HostFunctionsSurviveARestart) {
    AnimeScript script = NewScript();
    script.records[0].speedX = 1;
    PageRuntime runtime;
    std::vector<std::string> lines = program(script);
    // The caller's copy of the program reports every frame's x to the host, at the end of
    // doframe (its closing brace is the last one before the trailer).
    const auto closing = std::find(lines.rbegin(), lines.rend(), "}");
    ASSERT_NE(closing, lines.rend());
    // base() of a reverse iterator points one past its element, so one less is the brace itself,
    // and the call is inserted just before it, inside doframe.
    lines.insert(closing.base() - 1, "  probe(fc, x);");
    runtime.loadProgram(lines);

    std::vector<std::pair<int, int>> seen;
    // Returns the number of calls so far, which lets the test check that a result gets back to the
    // script.
    runtime.installHostFunction("probe", [&seen](const QJSValueList& args) {
        seen.emplace_back(args.value(0).toInt(), args.value(1).toInt());
        return QJSValue(static_cast<int>(seen.size()));
    });
    ASSERT_TRUE(runtime.boot());
    // Frames fall at 1100 and 1200. The speed of 1 keeps x equal to fc.
    runtime.runUntil(1200);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    // This is the third call, so it returns 3, and 3 * 10 is 30.
    EXPECT_EQ(runtime.evaluate("probe(7, 8) * 10").toInt(), 30);

    // Emptied so that what follows can only come from the restarted run, which has to find the
    // function without its being installed again.
    seen.clear();
    ASSERT_TRUE(runtime.restart());
    EXPECT_EQ(runtime.time(), 0);
    EXPECT_EQ(runtime.report().x, 0);
    ASSERT_TRUE(runtime.stepFrame().has_value());
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}}));
}

// A delay is read as browsers read it: what is not a finite number, or is negative, is 0
// (one virtual millisecond, so that the clock moves), a fraction is cut off and anything
// above 2^31 - 1 ms is that. A code-string timer and a function timer read it alike.
TEST_F(PageRuntimeTest, TimerDelaysAreClampedAsInBrowsers) {
    // The type is 64 bits wide because the last case runs to twice this value, beyond 32-bit
    // range.
    constexpr qint64 kLongest = 2147483647;
    struct Case {
        const char* delay;
        // The virtual time to run to; ticks is how often the timer must have run by then. A delay
        // of 2.9 is cut to 2, so it fires at 2, 4 and 6. A delay of 0 counts as 1 and fires five
        // times by 5. For 1e300 one case stops a millisecond short and the next runs to the exact
        // limit.
        qint64 until;
        int ticks;
    } const cases[] = {
        {"1e300", kLongest - 1, 0},
        {"1e300", kLongest, 1},
        {"Infinity", 5, 5},
        {"-Infinity", 5, 5},
        {"NaN", 5, 5},
        {"-1e300", 5, 5},
        {"\"soon\"", 5, 5},
        {"0", 5, 5},
        {"2.9", 6, 3},
        {"Math.pow(2, 31)", kLongest, 1},
        {"Math.pow(2, 53)", kLongest * 2, 2},
    };
    // Every case runs with both kinds of timer, each adding 1 to the same global n.
    for (const bool function : {false, true}) {
        for (const Case& c : cases) {
            const QString tick =
                function ? QStringLiteral("function(){ n++; }") : QStringLiteral("\"n++\"");
            PageRuntime runtime;
            runtime.loadProgramText(
                QStringLiteral("function boot(){ n = 0; setInterval(%1, %2); }\n")
                    .arg(tick, QLatin1String(c.delay)));
            ASSERT_TRUE(runtime.boot()) << c.delay;
            runtime.runUntil(c.until);
            EXPECT_FALSE(runtime.error().has_value()) << c.delay << " " << function;
            EXPECT_EQ(runtime.evaluate("n").toInt(), c.ticks) << c.delay << " " << function;
            // runUntil takes the clock to the time asked for even when no timer was due, as in the
            // first case.
            EXPECT_EQ(runtime.time(), c.until) << c.delay;
        }
    }
}

} // namespace
} // namespace runivo
