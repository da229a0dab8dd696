// SPDX-License-Identifier: GPL-3.0-or-later
// The worker process on its own: frames asked and answered, a crash and a kill mid-run, a
// slow frame and one over the budget, and the messages between the two ends.
#include "folder_test.h"
#include "qt_application.h"
#include "runtime/local_page_player.h"
#include "runtime/page_worker_protocol.h"
#include "runtime/page_worker_server.h"
#include "runtime/worker_page_player.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace runivo {
namespace {

using Clock = std::chrono::steady_clock;

// A page program in the shape the generator gives (a boot that sets the frame timer, a
// frame function that counts), with `frameBody` run in every frame after the count.
PlayerSettings Program(const char* frameBody, int interval = 50) {
    PlayerSettings settings;
    settings.program = QStringLiteral("var fc, x;\n"
                                      "function boot(){\n"
                                      "  fc = 0; x = 0;\n"
                                      "  cImg.style.display = \"\";\n"
                                      "  setInterval(\"doframe()\", %1);\n"
                                      "}\n"
                                      "function doframe(){\n"
                                      "  fc++; x += 3; __runivoAt = 9;\n"
                                      "  %2\n"
                                      "}\n")
                           .arg(interval)
                           .arg(QString::fromLatin1(frameBody));
    return settings;
}

class PageWorkerTest : public ::testing::Test {
  protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_F(PageWorkerTest, FramesComeBackAsTheyLeaveTheProgram) {
    WorkerPagePlayer worker;
    LocalPagePlayer local;
    const PlayerSettings settings = Program("if (fc == 2) evc = 1;");
    ASSERT_TRUE(worker.boot(settings)) << worker.state().error->message.toStdString();
    ASSERT_TRUE(local.boot(settings));
    EXPECT_GT(worker.workerProcess(), 0);
    for (int k = 1; k <= 20; ++k) {
        const std::optional<PlayedFrame> remote = worker.stepFrame();
        const std::optional<PlayedFrame> here = local.stepFrame();
        ASSERT_TRUE(remote && here);
        EXPECT_EQ(remote->report.fc, k);
        EXPECT_EQ(remote->report.x, here->report.x);
        EXPECT_EQ(remote->report.time, here->report.time);
        EXPECT_EQ(remote->report.visible, here->report.visible);
    }
    // An advance answers with every frame due, the clock moved to the time asked.
    const std::vector<PlayedFrame> frames = worker.advanceTo(1000 + 20 * 50);
    ASSERT_EQ(frames.size(), 20u);
    EXPECT_EQ(frames.back().report.fc, 40);
    EXPECT_TRUE(worker.state().hasTimers);
    EXPECT_FALSE(worker.state().error);
}

TEST_F(PageWorkerTest, ACrashOrAKillMidRunEndsTheRunWithItsSignal) {
    struct Case {
        const char* name;
        bool killed; // by this test, else by the program itself
        int signal;
    };
    for (const Case& c : {Case{"engine crash", false, SIGSEGV}, Case{"killed", true, SIGKILL}}) {
        SCOPED_TRACE(c.name);
        WorkerPagePlayer worker;
        ASSERT_TRUE(worker.boot(Program(c.killed ? "" : "if (fc == 3) [].push(...Array(1e6));")));
        ASSERT_TRUE(worker.stepFrame());
        ASSERT_TRUE(worker.stepFrame());
        if (c.killed)
            kill(worker.workerProcess(), SIGKILL);
        const auto start = Clock::now();
        EXPECT_FALSE(worker.stepFrame());
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
        ASSERT_TRUE(worker.state().error);
        EXPECT_EQ(worker.state().error->kind, ScriptError::Crashed);
        EXPECT_EQ(worker.state().error->signal, c.signal);
        EXPECT_EQ(worker.state().error->frame, 3);
        EXPECT_FALSE(worker.state().hasTimers);
        EXPECT_EQ(worker.workerProcess(), 0);
        EXPECT_FALSE(worker.stepFrame()) << "nothing runs after the end";
        // Booting again starts a new worker.
        ASSERT_TRUE(worker.boot(Program("")));
        EXPECT_TRUE(worker.stepFrame());
    }
}

TEST_F(PageWorkerTest, ASlowFrameEndsAndOneOverTheBudgetIsInterrupted) {
    WorkerPagePlayer worker;
    // Frame 2 takes an eighth of the budget and plays; frame 4 never ends.
    ASSERT_TRUE(worker.boot(Program("var t = Date.now();"
                                    " if (fc == 2) while (Date.now() - t < 250);"
                                    " if (fc == 4) { __runivoAt = 12; while (1); }")));
    ASSERT_TRUE(worker.stepFrame());
    const auto slowStart = Clock::now();
    ASSERT_TRUE(worker.stepFrame());
    EXPECT_GE(Clock::now() - slowStart, std::chrono::milliseconds(200)); // it ran whole
    ASSERT_TRUE(worker.stepFrame());
    const auto start = Clock::now();
    EXPECT_FALSE(worker.stepFrame());
    const auto took = Clock::now() - start;
    EXPECT_GE(took, kFrameBudget);
    EXPECT_LT(took, kFrameBudget + std::chrono::seconds(2));
    ASSERT_TRUE(worker.state().error);
    const ScriptError& error = *worker.state().error;
    EXPECT_EQ(error.kind, ScriptError::TimedOut);
    EXPECT_EQ(error.frame, 4);
    EXPECT_EQ(error.line, 12) << "the last line the program marked";
    // The worker survives an interruption: the next boot uses it again.
    const pid_t pid = worker.workerProcess();
    ASSERT_TRUE(worker.boot(Program("")));
    EXPECT_EQ(worker.workerProcess(), pid);
    EXPECT_TRUE(worker.stepFrame());
}

// The results of a frame are read within its budget: a value whose reading never ends
// (a valueOf, a getter) ends the run where the frame's time ran out, told as the frame
// that did not end, and the marker a program may turn into a getter stays a plain number.
TEST_F(PageWorkerTest, ReadingAFramesResultsCountsInItsBudget) {
    const char* traps[] = {
        "fc = { valueOf: function () { for (;;); } };",
        "evc = [{ valueOf: function () { for (;;); } }];",
        "Object.defineProperty(window, 'w', { get: function () { for (;;); } });",
        "cImg.style.display = { toString: function () { for (;;); } };",
    };
    for (const char* trap : traps) {
        SCOPED_TRACE(trap);
        WorkerPagePlayer worker;
        PlayerSettings settings = Program(
            QStringLiteral("if (fc == 2) { %1 }").arg(QLatin1String(trap)).toLatin1().constData());
        settings.counterCount = 1;
        ASSERT_TRUE(worker.boot(settings));
        ASSERT_TRUE(worker.stepFrame());
        const auto start = Clock::now();
        EXPECT_FALSE(worker.stepFrame());
        EXPECT_LT(Clock::now() - start, kFrameBudget + std::chrono::milliseconds(1500));
        ASSERT_TRUE(worker.state().error);
        const ScriptError& error = *worker.state().error;
        EXPECT_EQ(error.kind, ScriptError::TimedOut);
        EXPECT_EQ(error.message, QStringLiteral("Error: Interrupted"));
        EXPECT_EQ(error.frame, 2);
        EXPECT_EQ(error.line, 9);
    }
    WorkerPagePlayer worker;
    ASSERT_TRUE(worker.boot(Program("if (fc == 2) { try { Object.defineProperty(window,"
                                    " '__runivoAt', { get: function () { for (;;); } }); }"
                                    " catch (e) {} while (1); }")));
    ASSERT_TRUE(worker.stepFrame());
    EXPECT_FALSE(worker.stepFrame());
    ASSERT_TRUE(worker.state().error);
    EXPECT_EQ(worker.state().error->kind, ScriptError::TimedOut);
    EXPECT_EQ(worker.state().error->line, 9);
}

// A stand-in for the worker that answers the boot, then reads every request and answers
// none, as a worker stuck where nothing interrupts it would; it stays when its connection
// closes, and gives up by itself after some forty seconds, so that a player that waits without
// a deadline or for a worker it did not kill fails instead of hanging.
class SilentWorkerTest : public test::FolderTest {
  protected:
    void SetUp() override {
        test::FolderTest::SetUp();
        test::EnsureApplication();
        WorkerAnswer booted;
        booted.booted = true;
        booted.state.hasTimers = true;
        const QByteArray bytes = EncodeAnswer(booted);
        const auto size = static_cast<quint32>(bytes.size());
        test::WriteBytes(path("boot-answer"),
                         std::string(reinterpret_cast<const char*>(&size), sizeof size) +
                             bytes.toStdString());
        test::WriteBytes(path("silent-worker"), "#!/bin/sh\n"
                                                "cat \"$(dirname \"$0\")/boot-answer\"\n"
                                                "timeout 20 cat >/dev/null\n"
                                                "exec sleep 20\n");
        ::chmod(path("silent-worker").c_str(), 0755);
    }
};

TEST_F(SilentWorkerTest, AWorkerThatStopsAnsweringIsKilledWithinTheDeadline) {
    WorkerPagePlayer worker(QString::fromStdString(path("silent-worker")));
    ASSERT_TRUE(worker.boot(Program(""))) << worker.state().error->message.toStdString();
    const pid_t pid = worker.workerProcess();
    ASSERT_GT(pid, 0);
    const auto start = Clock::now();
    EXPECT_FALSE(worker.stepFrame());
    const auto took = Clock::now() - start;
    // A frame may take its budget and the worker then some time to answer; the step ends
    // well before the stand-in would have given up.
    EXPECT_GE(took, kFrameBudget);
    EXPECT_LT(took, std::chrono::seconds(15));
    ASSERT_TRUE(worker.state().error);
    const ScriptError& error = *worker.state().error;
    EXPECT_EQ(error.kind, ScriptError::TimedOut);
    EXPECT_FALSE(error.message.isEmpty());
    EXPECT_EQ(error.frame, 1);
    EXPECT_FALSE(worker.state().hasTimers);
    // Killed and reaped: no process, not even a zombie, is left of it.
    EXPECT_EQ(worker.workerProcess(), 0);
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(worker.stepFrame()) << "nothing runs after the end";
}

TEST_F(PageWorkerTest, FramesGoOnAfterAnExceptionWhenAsked) {
    for (const bool goesOn : {false, true}) {
        SCOPED_TRACE(goesOn ? "goes on" : "stops");
        PlayerSettings settings = Program("if (fc == 2) missing();");
        settings.goesOnAfterError = goesOn;
        WorkerPagePlayer worker;
        ASSERT_TRUE(worker.boot(settings));
        ASSERT_TRUE(worker.stepFrame());
        const std::optional<PlayedFrame> second = worker.stepFrame();
        ASSERT_EQ(second.has_value(), goesOn);
        if (!goesOn) {
            ASSERT_TRUE(worker.state().error);
            EXPECT_EQ(worker.state().error->frame, 2);
            continue;
        }
        ASSERT_TRUE(second->error);
        EXPECT_TRUE(second->error->message.startsWith(QStringLiteral("ReferenceError")));
        EXPECT_EQ(second->error->frame, 2);
        EXPECT_FALSE(worker.state().error);
        const std::optional<PlayedFrame> third = worker.stepFrame();
        ASSERT_TRUE(third);
        EXPECT_EQ(third->report.fc, 3);
        EXPECT_FALSE(third->error);
    }
}

TEST_F(PageWorkerTest, NoFrameTimingAFileCanHoldOutwaitsTheClock) {
    WorkerPagePlayer worker;
    ASSERT_TRUE(worker.boot(Program("", 65535)));
    const std::optional<PlayedFrame> frame = worker.stepFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->report.time, 65535);
}

TEST_F(PageWorkerTest, CountersAreOnePerEventWhateverTheArrayHolds) {
    PlayerSettings settings = Program("evc = [1, 2, 3]; evc.length = 2e9;");
    settings.counterCount = 2;
    WorkerPagePlayer worker;
    ASSERT_TRUE(worker.boot(settings));
    const std::optional<PlayedFrame> frame = worker.stepFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->counters, (std::vector<double>{1, 2}));
}

TEST_F(PageWorkerTest, AWorkerThatCannotStartEndsTheRunAtOnce) {
    WorkerPagePlayer worker(QStringLiteral("/nonexistent/runivo-page-worker"));
    EXPECT_FALSE(worker.boot(Program("")));
    ASSERT_TRUE(worker.state().error);
    EXPECT_EQ(worker.state().error->kind, ScriptError::NotStarted);
    EXPECT_EQ(worker.state().error->message, "/nonexistent/runivo-page-worker");
    EXPECT_FALSE(worker.stepFrame());
}

TEST_F(PageWorkerTest, MessagesRoundTripAndBrokenOnesAreRefused) {
    WorkerAnswer answer;
    answer.frames.resize(2);
    answer.frames[1].report.fc = 7;
    answer.frames[1].counters = {1, 2};
    answer.frames[1].error = ScriptError{QStringLiteral("boom"), 3, QStringLiteral("program")};
    answer.state.hasTimers = true;
    const QByteArray bytes = EncodeAnswer(answer);
    const std::optional<WorkerAnswer> decoded = DecodeAnswer(bytes);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->frames.size(), 2u);
    EXPECT_EQ(decoded->frames[1].report.fc, 7);
    EXPECT_EQ(decoded->frames[1].counters, answer.frames[1].counters);
    EXPECT_EQ(decoded->frames[1].error->message, "boom");
    EXPECT_TRUE(decoded->state.hasTimers);
    EXPECT_FALSE(DecodeAnswer(bytes.left(bytes.size() - 3)));

    WorkerRequest request;
    request.kind = WorkerRequest::Boot;
    request.settings = Program("");
    request.settings.randomSeed = 42;
    const std::optional<WorkerRequest> back = DecodeRequest(EncodeRequest(request));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->settings.program, request.settings.program);
    EXPECT_EQ(back->settings.randomSeed, 42u);
    EXPECT_FALSE(DecodeRequest(QByteArray(1, char(9))));
}

// Bytes neither end would send: each is refused whole, nothing of it taken as a message.
TEST_F(PageWorkerTest, MalformedMessagesAreRefused) {
    const auto chopped = [](const WorkerRequest& request, int bytes) {
        return EncodeRequest(request).chopped(bytes);
    };
    WorkerRequest boot;
    boot.kind = WorkerRequest::Boot;
    boot.settings = Program("");
    WorkerRequest advance;
    advance.kind = WorkerRequest::Advance;
    // More counters than the largest message could hold, every one of them there: a count
    // no worker sends, refused before a vector is made for it.
    WorkerAnswer overfull;
    overfull.frames.resize(1);
    overfull.frames[0].counters.resize(kLargestWorkerMessage / 8 + 1);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool answer; // else a request
    } const cases[] = {
        {"an answer with more counters than a message holds", EncodeAnswer(overfull), true},
        {"the request kind after the last", QByteArray(1, char(WorkerRequest::Quit + 1)), false},
        {"a boot request cut short", chopped(boot, 2), false},
        {"a step request without its count", QByteArray(1, char(WorkerRequest::Step)), false},
        {"an advance request without its time", chopped(advance, 1), false},
        {"nothing", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer)
            EXPECT_FALSE(DecodeAnswer(c.bytes));
        else
            EXPECT_FALSE(DecodeRequest(c.bytes));
    }
}

// A program whose start throws: boot() says it failed, in this process and in the worker.
TEST_F(PageWorkerTest, ABootThatFailsIsReported) {
    PlayerSettings settings;
    settings.program = QStringLiteral("var fc;\n"
                                      "function boot(){ missing(); }\n"
                                      "function doframe(){ fc++; }\n");
    LocalPagePlayer local;
    WorkerPagePlayer worker;
    for (PagePlayer* player :
         {static_cast<PagePlayer*>(&local), static_cast<PagePlayer*>(&worker)}) {
        SCOPED_TRACE(player == &local ? "local" : "worker");
        EXPECT_FALSE(player->boot(settings));
        ASSERT_TRUE(player->state().error);
        EXPECT_EQ(player->state().error->kind, ScriptError::Thrown);
        EXPECT_FALSE(player->stepFrame());
    }
}

TEST_F(PageWorkerTest, ARunawayArrayEndsTheWorkerAtItsMemoryLimit) {
    if (kAddressSanitized)
        GTEST_SKIP() << "the sanitizer build runs its worker without the limit";
    WorkerPagePlayer worker;
    ASSERT_TRUE(worker.boot(Program("var a = []; for (;;) a.push(new ArrayBuffer(1e8));")));
    const auto start = Clock::now();
    EXPECT_FALSE(worker.stepFrame());
    EXPECT_LT(Clock::now() - start, kFrameBudget) << "the limit came before the budget";
    // The engine tells an allocation it cannot make as an exception, or dies of it.
    ASSERT_TRUE(worker.state().error);
    const ScriptError& error = *worker.state().error;
    EXPECT_NE(error.kind, ScriptError::TimedOut);
    if (error.kind == ScriptError::Thrown) {
        EXPECT_TRUE(error.message.startsWith(QStringLiteral("RangeError")))
            << error.message.toStdString();
    }
}

// A worker that runs out of memory where the engine cannot catch it (here: room for more
// run counters than the limit allows) ends as a crash, and the C++ runtime's own last words
// stay off the terminal that the editor or the tool shares with it.
TEST_F(PageWorkerTest, AWorkerOutOfMemorySaysNothingOfItsOwn) {
    if (kAddressSanitized)
        GTEST_SKIP() << "the sanitizer build runs its worker without the limit";
    PlayerSettings settings = Program("");
    settings.counterCount = std::numeric_limits<qint32>::max();
    FILE* caught = std::tmpfile();
    ASSERT_NE(caught, nullptr);
    const int kept = ::dup(STDERR_FILENO);
    ::dup2(::fileno(caught), STDERR_FILENO);
    {
        WorkerPagePlayer worker;
        const bool booted = worker.boot(settings);
        const bool stepped = worker.stepFrame().has_value();
        ::dup2(kept, STDERR_FILENO);
        ::close(kept);
        ASSERT_TRUE(booted);
        EXPECT_FALSE(stepped);
        ASSERT_TRUE(worker.state().error);
        EXPECT_EQ(worker.state().error->kind, ScriptError::Crashed);
        EXPECT_EQ(worker.state().error->signal, SIGABRT);
    }
    std::string text(4096, '\0');
    std::rewind(caught);
    text.resize(std::fread(text.data(), 1, text.size(), caught));
    std::fclose(caught);
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace runivo
