// SPDX-License-Identifier: GPL-3.0-or-later
// play and gif of programs that hang, crash or grow without end: each ends within seconds
// with the preview's message, exit 1, and no signal of its own.
#include "hostile_scripts.h"
#include "model/script_file.h"
#include "tool_runner.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace runivo {
namespace {

using Clock = std::chrono::steady_clock;
using test::RunTool;
using test::ToolRun;

// Well above the time budget and a worker's start, far below a hang.
constexpr auto kEndsWithin = std::chrono::seconds(8);

// Gives each test a folder with one picture and two helpers: write stores a script under a fixed
// name, and timed runs the tool and checks how long it took. The tests pass every script of
// HostileScripts through them and compare the outcome with what that script's entry says about its
// message, its start and its frames.
class HostilePrograms : public test::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The format is given outright, so the file holds PNG data in spite of its name.
        ASSERT_TRUE(picture.save(QString::fromStdString(path("a.gif")), "PNG"));
    }
    std::string write(const AnimeScript& script) const {
        // The name is the same for each script, so a write replaces the one before and a script
        // must be run before the next is written. EXPECT is used because ASSERT cannot return from
        // a function with a result.
        EXPECT_TRUE(WriteScriptFile(path("s.rnv"), script).ok());
        return path("s.rnv");
    }
    ToolRun timed(const std::vector<std::string>& args) const {
        const auto start = Clock::now();
        ToolRun run = RunTool(args, m_dir.string());
        // The time is compared once the tool has returned; this reports a slow run but does not
        // cut it short.
        EXPECT_LT(Clock::now() - start, kEndsWithin);
        return run;
    }
};

TEST_F(HostilePrograms, PlayEndsWithTheMessageAndMarksFramesThatThrow) {
    for (const test::HostileScript& c : test::HostileScripts()) {
        SCOPED_TRACE(c.name);
        const ToolRun run = timed({"play", write(c.script), "--frames", "8"});
        // An entry without a message is a program that has to play normally: all 8 frames are
        // printed and the exit code is 0.
        if (c.message.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 8);
            EXPECT_NE(run.out.find("\"evc\":[0]}"), std::string::npos) << run.out;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message + "。\n");
        if (c.failsAtStart) {
            EXPECT_EQ(run.out, "") << "refused before anything is written";
        }
        // A frame that throws is printed with its message and the next one runs.
        std::size_t lines = 0, marked = 0;
        // Steps from one newline to the next, so only finished lines are counted. With newlines at
        // 3 and 7, the lines are the characters 0 to 2 and 4 to 6.
        for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
             at = end + 1) {
            ++lines;
            const QJsonObject line =
                QJsonDocument::fromJson(QByteArray::fromStdString(run.out.substr(at, end - at)))
                    .object();
            if (line.contains(QStringLiteral("error"))) {
                ++marked;
                EXPECT_EQ(line.value(QStringLiteral("error")).toString().toStdString(), c.message);
            }
        }
        // A negative framesBefore stands for a program that throws in each frame and still goes
        // on: 8 lines, all marked. Otherwise it is the number of clean lines printed before the
        // program is stopped.
        if (c.framesBefore < 0) {
            EXPECT_EQ(lines, 8u);
            EXPECT_EQ(marked, lines);
        } else {
            EXPECT_EQ(lines, static_cast<std::size_t>(c.framesBefore));
            EXPECT_EQ(marked, 0u);
        }
    }
}

TEST_F(HostilePrograms, GifEndsWithTheMessageOrPaintsOn) {
    for (const test::HostileScript& c : test::HostileScripts()) {
        SCOPED_TRACE(c.name);
        const std::string out = path("o.gif");
        // A GIF painted for the previous script would otherwise make the existence checks below
        // meaningless.
        std::filesystem::remove(out);
        const ToolRun run = timed({"gif", write(c.script), "--out", out, "--frames", "8"});
        // A frame that throws is painted as it was left, as browsers show it.
        if (c.framesBefore < 0) {
            // Throwing frames do not fail this command, whereas play exits with 1 for them; the
            // message is still told on the error output.
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(std::filesystem::exists(out));
            EXPECT_EQ(run.err, c.message.empty() ? "" : c.message + "。\n");
            continue;
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.ends_with(c.message + "。\n")) << run.err;
        // Even when some frames ran before the failure, no partial GIF may remain.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(HostilePrograms, OutputsRefuseAStartThatFails) {
    for (const test::HostileScript& c : test::HostileScripts()) {
        // Only programs that fail as they start matter here; those that fail in a later frame are
        // left to the play and gif tests.
        if (!c.failsAtStart)
            continue;
        SCOPED_TRACE(c.name);
        const std::string file = write(c.script);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"script", file},
              std::vector<std::string>{"html", "--out", path(""), file}}) {
            const ToolRun run = timed(args);
            EXPECT_EQ(run.exitCode, 1) << args.front();
            EXPECT_EQ(run.err, c.message + "。\n") << args.front();
            EXPECT_EQ(run.out, "") << args.front();
        }
        // The html run was pointed at this folder, so a page written despite the refusal would be
        // here.
        EXPECT_FALSE(std::filesystem::exists(path("newpage.htm")));
    }
}

} // namespace
} // namespace runivo
