// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool gif and export, run as the user runs them, their files read back with each
// format's own library.
#include "model/script_file.h"
#include "tests/support/decoded_animation.h"
#include "tests/support/decoded_gif.h"
#include "tests/support/fifo_watchdog.h"
#include "tests/support/folder_test.h"
#include "tests/support/script_fixtures.h"
#include "tests/support/terminal_run.h"
#include "tests/support/tool_runner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/stat.h>

namespace runivo {
namespace {

namespace fs = std::filesystem;
using test::DecodedGif;
using test::DecodeGifFile;
using test::PixelBox;
using test::RunTool;
using test::ToolRun;

// Runs the built tool's gif and export commands as child processes and judges them by exit code,
// output streams and the decoded file. The fixture writes one script and its picture into a test
// folder, and the play command, run on the same script with the same options, supplies the places
// where the character must appear. The tests then look for the picture's pure green at those
// places in the decoded frames. The export fixture builds on the gif one, so both commands are
// measured against the same character. Failure cases also check that no output file is left and
// that the script's own files keep their bytes.
constexpr std::uint32_t kGreen = 0x00FF00;

// Holds the script both in memory and as s.rnv. A test that changes m_script must write it out
// again, because the tool sees only the file.
class GifCommand : public test::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        // The character: one green 16 x 16 picture beside the script, from (4, 6) every
        // 50 ms 2 down and, by a random number each frame, 9 or 1 to the right.
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(QColor(0, 255, 0));
        // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
        // without its picture or script.
        ASSERT_TRUE(picture.save(QString::fromStdString(path("g.png")), "PNG"));
        m_script = test::NewScript({"g.png"});
        EventRecord& start = m_script.records[0];
        // The size equals the picture's 16 x 16, so the picture is drawn unscaled and the tests
        // can expect a green box of exactly 16 x 16.
        start.width = 16;
        start.height = 16;
        start.posX = "4";
        start.posY = "6";
        start.speedX = 5;
        start.speedY = 2;
        m_script.frameTiming = 50;
        // Both events begin with AddEvent's condition x >= 0. It holds throughout, as the
        // character starts at x = 4 and both speeds move it right. Only the event with speed 9 has
        // that condition replaced by the random one, which makes the path depend on the seed.
        for (const int speed : {9, 1}) {
            EventRecord& e = test::AddEvent(m_script);
            e.runCount = 0;
            e.hasSpeedX = true;
            e.speedX = static_cast<std::int16_t>(speed);
            if (speed == 9)
                e.conditions[0] = {ConditionVariable::Random, ShortText<10>{"50"},
                                   Comparison::AtLeast};
        }
        ASSERT_TRUE(WriteScriptFile(path("s.rnv"), m_script).ok());
    }
    // Puts the command name before the arguments and uses the RunTool overload without a shell, so
    // an empty argument or a path with odd bytes reaches the tool unchanged. Paths need no
    // quoting.
    ToolRun gif(std::vector<std::string> args) const {
        args.insert(args.begin(), "gif");
        return RunTool(args, m_dir.string());
    }
    // The character's place in each frame as play prints it.
    std::vector<QPoint> played(std::vector<std::string> args) const {
        args.insert(args.begin(), "play");
        const ToolRun run = RunTool(args, m_dir.string());
        // ASSERT_EQ can't be used here, as it returns nothing and this method returns a vector. A
        // failed run is therefore recorded but goes on, and callers must check the size of the
        // result before they index it.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<QPoint> at;
        // Splitting after the last newline leaves an empty piece, which must not count as a frame.
        for (const QByteArray& line : QByteArray::fromStdString(run.out).split('\n'))
            if (!line.isEmpty()) {
                // Each line is one JSON object. toInt gives 0 for a value that is absent or not a
                // whole number, so a malformed line shows up as a wrong place and not as a missing
                // frame.
                const QJsonObject frame = QJsonDocument::fromJson(line).object();
                at.emplace_back(frame.value("x").toInt(), frame.value("y").toInt());
            }
        return at;
    }

    AnimeScript m_script;
};

TEST_F(GifCommand, WritesTheFramesPlayPrintsForTheSeedAndSize) {
    // Empty for the first seed, so the comparison at the end of the loop has effect only from the
    // second seed on.
    std::vector<QPoint> previous;
    for (const char* seed : {"1", "7"}) {
        SCOPED_TRACE(seed);
        const std::string out = path("o.gif");
        const ToolRun run = gif(
            {path("s.rnv"), "--out", out, "--frames", "12", "--size", "200x150", "--seed", seed});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, out + "\n");
        EXPECT_EQ(run.err, "");

        const DecodedGif decoded = DecodeGifFile(out);
        ASSERT_EQ(decoded.error, "");
        EXPECT_EQ(decoded.width, 200);
        EXPECT_EQ(decoded.height, 150);
        EXPECT_TRUE(decoded.loopsForever);
        ASSERT_EQ(decoded.frames.size(), 12u);
        // GIF delays count hundredths of a second: 50 ms is 5 units, so 12 frames add up to 60.
        EXPECT_EQ(decoded.totalDelay(), 12 * 5);
        // Frames, size and seed must be the same as in the gif run; with another seed the random
        // steps to the right would differ.
        const std::vector<QPoint> expected =
            played({path("s.rnv"), "--frames", "12", "--size", "200x150", "--seed", seed});
        ASSERT_EQ(expected.size(), 12u);
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(decoded.find(k, kGreen), (PixelBox{expected[k].x(), expected[k].y(), 16, 16}))
                << "frame " << k;
        // Each seed gives a run of its own, so agreeing with play means following its seed.
        EXPECT_NE(expected, previous);
        // Kept so that seed 7 is compared with the path of seed 1. Were the two equal, a command
        // that ignored its seed could pass.
        previous = expected;
    }
}

TEST_F(GifCommand, DefaultsToTenSecondsOnPlaysPage) {
    const std::string out = path("default.gif");
    // The options come before the script here, while the other tests put the script first; both
    // orders must work.
    const ToolRun run = gif({"--out", out, path("s.rnv")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const DecodedGif decoded = DecodeGifFile(out);
    EXPECT_EQ(decoded.width, 640);
    EXPECT_EQ(decoded.height, 480);
    ASSERT_EQ(decoded.frames.size(), 200u); // 10 s at 50 ms
    EXPECT_EQ(decoded.totalDelay(), 1000);
    // Neither command is given a size or a seed, so the match in the third frame rests on both
    // using the same defaults. After three frames the random steps have had a chance to differ.
    const std::vector<QPoint> expected = played({path("s.rnv"), "--frames", "3"});
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(decoded.find(2, kGreen), (PixelBox{expected[2].x(), expected[2].y(), 16, 16}));
}

TEST_F(GifCommand, AMissingPictureIsDrawnAsItsPlaceholder) {
    fs::remove(path("g.png"));
    const std::string out = path("placeholder.gif");
    // A picture that can't be found is a warning, not a failure: the exit code stays 0 and the
    // message goes to standard error.
    const ToolRun run = gif({path("s.rnv"), "--out", out, "--frames", "2", "--size", "100x80"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "絵 g.png が見つかりません。\n");
    const DecodedGif decoded = DecodeGifFile(out);
    ASSERT_EQ(decoded.frames.size(), 2u);
    const std::vector<QPoint> expected =
        played({path("s.rnv"), "--frames", "2", "--size", "100x80"});
    ASSERT_EQ(expected.size(), 2u);
    const QPoint at = expected[1];
    // No green anywhere in the frame means that the picture wasn't drawn from some other source.
    EXPECT_EQ(decoded.find(1, kGreen), std::nullopt);
    // The probe is on the left edge of the 16 x 16 box, halfway down (8 of 16). Any colour but the
    // white of the page passes, so the outline's exact colour is left open.
    EXPECT_NE(decoded.pixel(1, at.x(), at.y() + 8), 0xFFFFFFu) << "the placeholder's outline";
}

// The picture is read as every other file: a FIFO or a folder in its place is drawn as the
// placeholder at once, and a script in a folder whose name is not valid UTF-8 finds the
// pictures beside it.
TEST_F(GifCommand, PicturesAreReadAsRegularFilesUnderTheFoldersOwnBytes) {
    // The byte 0xff never occurs in UTF-8, so a path that is converted to text and back on its way
    // to the picture would no longer name this folder.
    const std::string odd = path("\x94\x4c\xff");
    fs::create_directory(odd);
    fs::copy_file(path("g.png"), odd + "/g.png");
    ASSERT_TRUE(WriteScriptFile(odd + "/s.rnv", m_script).ok());
    fs::create_directory(path("fifo"));
    ASSERT_TRUE(WriteScriptFile(path("fifo/s.rnv"), m_script).ok());
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // in this test's own steps does. A plain open of the picture would hang the tool.
    ASSERT_EQ(::mkfifo(path("fifo/g.png").c_str(), 0666), 0);
    fs::create_directory(path("folder"));
    ASSERT_TRUE(WriteScriptFile(path("folder/s.rnv"), m_script).ok());
    fs::create_directory(path("folder/g.png"));
    struct Case {
        std::string script;
        bool drawn;
    } const cases[] = {
        {odd + "/s.rnv", true},
        {path("fifo/s.rnv"), false},
        {path("folder/s.rnv"), false},
    };
    const std::string missing = "絵 g.png が見つかりません。\n";
    // Has to exist before the first run, so that a tool stuck on the FIFO is let go and the test
    // can report it through released() instead of hanging.
    test::FifoWatchdog watchdog(path("fifo/g.png"));
    for (const Case& c : cases) {
        const std::string out = path("o.gif");
        const ToolRun run = gif({c.script, "--out", out, "--frames", "2", "--size", "100x80"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const DecodedGif decoded = DecodeGifFile(out);
        ASSERT_EQ(decoded.frames.size(), 2u);
        EXPECT_EQ(decoded.find(1, kGreen).has_value(), c.drawn) << c.script;
        EXPECT_EQ(run.err, c.drawn ? "" : missing) << c.script;
    }
    EXPECT_FALSE(watchdog.released()) << "the tool waited on the FIFO";
}

TEST_F(GifCommand, UsageErrorsWriteNothing) {
    const std::string script = path("s.rnv");
    const std::string out = path("o.gif");
    // Covers a missing, empty or repeated --out, numbers outside their range or not numbers, and a
    // second script. 4294967296 is 2^32, one more than an unsigned 32-bit seed can hold.
    const std::vector<std::vector<std::string>> cases = {
        {script},
        {script, "--out"},
        {script, "--out", ""},
        {script, "--out", out, "--out", out},
        {script, "--out", out, "--frames", "0"},
        {script, "--out", out, "--frames", "10000001"},
        {script, "--out", out, "--frames", "ten"},
        {script, "--out", out, "--size", "640"},
        {script, "--out", out, "--size", "0x480"},
        {script, "--out", out, "--size", "640x0"},
        {script, "--out", out, "--size", "640x4097"},
        {script, "--out", out, "--size", "640x480x2"},
        {script, "--out", out, "--seed", "-1"},
        {script, "--out", out, "--seed", "4294967296"},
        {script, script, "--out", out},
    };
    for (const auto& args : cases) {
        const ToolRun run = gif(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.err.find("runivo-tool gif [--out F.gif]"), std::string::npos);
        // Proves something only while no run has yet written o.gif, which is why the run that
        // succeeds comes after the loop.
        EXPECT_FALSE(fs::exists(out));
    }
    // Past the bound of 10,000,000 frames is refused above; well past the thousand the
    // exports once stopped at is taken.
    const ToolRun many = gif({script, "--out", out, "--frames", "1500", "--size", "16x16"});
    EXPECT_EQ(many.exitCode, 0) << many.err;
    EXPECT_EQ(test::DecodeGifFile(out).frames.size(), 1500u);
}

TEST_F(GifCommand, TheSlowestFrameTimingAFileHoldsStillPlays) {
    // 65,535 ms between frames: the runtime's clock is virtual and waits as long as it takes.
    m_script.frameTiming = 65535;
    ASSERT_TRUE(WriteScriptFile(path("slow.rnv"), m_script).ok());
    const ToolRun played = RunTool({"play", path("slow.rnv"), "--frames", "2"}, m_dir.string());
    EXPECT_EQ(played.exitCode, 0) << played.err;
    // play prints one line per frame, so the newlines count the frames.
    EXPECT_EQ(std::count(played.out.begin(), played.out.end(), '\n'), 2);
    const ToolRun run = gif({path("slow.rnv"), "--out", path("slow.gif"), "--frames", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(DecodeGifFile(path("slow.gif")).frames.size(), 2u);
}

TEST_F(GifCommand, FailuresAndRefusalsAreToldAndWriteNothing) {
    // The empty list leaves the script without a picture, which makes it a valid file with nothing
    // to draw.
    AnimeScript noCharacter = test::NewScript({});
    ASSERT_TRUE(WriteScriptFile(path("empty.rnv"), noCharacter).ok());
    struct Case {
        std::string script;
        std::string out;
        std::string message;
    };
    // These command lines are well formed, so the exit code is 1 and not the 2 of a usage error.
    // The folder no/folder doesn't exist, and the tool is expected to refuse it and not create it.
    const std::vector<Case> cases = {
        {path("empty.rnv"), path("o.gif"), "キャラクタが未定です。\n"},
        {path("missing.rnv"), path("o.gif"), "ファイルが見つかりません。\n"},
        {path("s.rnv"), path("no/folder/o.gif"), "不正なファイル名です。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + " " + c.out);
        const ToolRun run = gif({c.script, "--out", c.out, "--frames", "3"});
        EXPECT_EQ(run.exitCode, 1);
        // Only the end is compared, so the tool may put other text, such as a file name, before
        // the message.
        EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(c.out));
    }
}

// Takes over the script, the picture and played(). The tests written for GifCommand are not run
// again for this class.
class ExportCommand : public GifCommand {
  protected:
    ToolRun exportTo(std::vector<std::string> args) const {
        args.insert(args.begin(), "export");
        return RunTool(args, m_dir.string());
    }
};

TEST_F(ExportCommand, TheSuffixPicksTheFormat) {
    struct Case {
        const char* file;
        std::vector<std::string> flags;
        bool lossless;
    };
    // The lossless column decides whether colours are compared exactly or within a tolerance.
    // o.MP4 shows that the case of the suffix doesn't matter, and --lossy takes WebP out of the
    // exact group.
    const std::vector<Case> cases = {
        {"o.webp", {}, true},
        {"o.png", {}, true},
        {"o.webm", {}, false},
        {"o.MP4", {}, false},
        {"t.webp", {"--transparent"}, true},
        {"t.png", {"--transparent"}, true},
        {"t.webm", {"--transparent"}, false},
        {"l.webp", {"--lossy"}, false},
    };
    const std::vector<QPoint> expected =
        played({path("s.rnv"), "--frames", "6", "--size", "200x150"});
    ASSERT_EQ(expected.size(), 6u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string out = path(c.file);
        std::vector<std::string> args = {path("s.rnv"), "--out",  out,      "--frames",
                                         "6",           "--size", "200x150"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const ToolRun run = exportTo(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, out + "\n");
        EXPECT_EQ(run.err, "");
        // Looks at the first flag only, so a new case that combines flags must put --transparent
        // first.
        const bool transparent = !c.flags.empty() && c.flags[0] == "--transparent";
        const std::string bytes = test::ReadBytes(out);
        // FFmpeg's built-in VP9 decoder drops the alpha channel, so a transparent WebM is decoded
        // with libvpx-vp9. With the default decoder the page would come out opaque and the alpha
        // check below would fail.
        const test::DecodedAnimation file = std::string(c.file).ends_with(".webp")
                                                ? test::DecodeWebp(bytes)
                                            : transparent && std::string(c.file).ends_with(".webm")
                                                ? test::DecodeWithFfmpeg(bytes, "libvpx-vp9")
                                                : test::DecodeWithFfmpeg(bytes);
        ASSERT_EQ(file.error, "");
        EXPECT_EQ(file.width, 200);
        EXPECT_EQ(file.height, 150);
        ASSERT_EQ(file.frames.size(), 6u);
        // Counted in milliseconds, unlike the GIF delays: 6 frames of 50 ms make 300.
        EXPECT_EQ(file.frameTimeSum(), 6 * 50);
        // The character's middle, where play has it, and the page beside it.
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // (8, 8) is the centre of the 16 x 16 picture, as far from its edges as possible,
            // where lossy compression would blend in the page colour.
            const QRgb middle = file.frames[k].image.pixel(expected[k] + QPoint(8, 8));
            // Two pixels left of the picture. This stays inside the image, as the character starts
            // at x = 4 and only moves right.
            const QRgb page = file.frames[k].image.pixel(expected[k] + QPoint(-2, 8));
            if (c.lossless) {
                EXPECT_EQ(middle, qRgb(0, 255, 0)) << k;
            } else {
                // Allows for the loss in colour conversion and compression: red and blue together
                // may reach 24, and green may fall from 255 to 232.
                EXPECT_LE(qRed(middle) + qBlue(middle), 24) << k;
                EXPECT_GE(qGreen(middle), 232) << k;
            }
            EXPECT_EQ(qAlpha(page), transparent ? 0 : 255) << k;
        }
    }
}

// Both commands name each picture they draw as a placeholder, once, on standard error,
// and still succeed: one that is not there and one too large to read.
TEST_F(ExportCommand, EveryPictureDrawnAsAPlaceholderIsNamed) {
    // gone.png is listed twice but must be reported once. endless.png is third in the list and
    // must be reported although only two frames are asked for.
    m_script.records[0].images = {"g.png", "gone.png", "endless.png", "gone.png"};
    ASSERT_TRUE(WriteScriptFile(path("s.rnv"), m_script).ok());
    // Linux reports a size of 0 for this file, yet reading it yields far more data than a picture
    // would. A check of the reported size alone would let it through; the limit has to hold while
    // reading.
    ASSERT_EQ(::symlink("/proc/self/pagemap", path("endless.png").c_str()), 0);
    for (const char* command : {"gif", "export"}) {
        SCOPED_TRACE(command);
        const std::string out = path(std::string("o.") + (command[0] == 'g' ? "gif" : "webp"));
        const ToolRun run =
            RunTool({command, path("s.rnv"), "--out", out, "--frames", "2", "--size", "40x30"},
                    m_dir.string());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, out + "\n");
        EXPECT_EQ(run.err, "絵 gone.png が見つかりません。\n"
                           "絵 endless.png のファイルが大きすぎます。\n");
        EXPECT_TRUE(fs::exists(out));
    }
}

TEST_F(ExportCommand, RefusalsAndUsageErrorsWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::string script = path("s.rnv");
    // Exit code 2 stands for a command line that is wrong in itself, 1 for one that is understood
    // but can't be carried out, such as transparency in MP4 or a folder that doesn't exist.
    const std::vector<Case> cases = {
        {{script, "--out", path("o.mp4"), "--transparent"}, 1, "MP4には透明な部分"},
        {{script, "--out", path("o.jpg")}, 2, "拡張子"},
        {{script, "--out", path("o")}, 2, "runivo-tool export [--out F.webp]"},
        {{script, "--out", path("o.webp"), "--frames", "10000001"}, 2, "[--transparent] [--lossy]"},
        {{script, "--out", path("no/folder/o.webm")}, 1, "不正なファイル名です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ToolRun run = exportTo(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // The output path is taken by its position, so each case must begin with the script, --out
        // and the path.
        EXPECT_FALSE(fs::exists(c.args[2]));
    }
}

} // namespace
TEST_F(ExportCommand, ShowsItsProgressOnATerminalOnly) {
    const std::string out = path("p.webp");
    // Only standard error is on the terminal; the helper sends standard output to /dev/null and
    // doesn't return the exit code. That the tool succeeded is seen from the file checked further
    // down.
    const std::string shown = runivo::test::RunOnTerminal(
        {"export", path("s.rnv"), "--out", out, "--frames", "8", "--size", "64x48"}, STDERR_FILENO);
    // Redrawn in place from the first frame to the last, then wiped.
    EXPECT_EQ(shown.rfind("\r[", 0), 0u) << shown;
    // 1 of 8 is 12.5 percent, shown rounded down to 12.
    EXPECT_NE(shown.find(" 12%  1 / 8 フレーム"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\r[##############################] 100%  8 / 8 フレーム"),
              std::string::npos)
        << shown;
    // The last four bytes are a carriage return and the three-byte sequence that erases to the end
    // of the line, so no part of the bar remains.
    EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1B[K");
    EXPECT_EQ(shown.find('\n'), std::string::npos);
    EXPECT_TRUE(fs::exists(out));
    // Into a file, nothing.
    const ToolRun quiet = exportTo({path("s.rnv"), "--out", out, "--frames", "8"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
}

TEST_F(ExportCommand, NeverReplacesTheScriptsOwnFiles) {
    // The script's picture (g.png, an APNG name), the script through a link with a GIF's
    // name, and a GIF under another format's name: each refused, each file as it was.
    fs::create_symlink(path("s.rnv"), path("script.gif"));
    // Read before the first run, so that each case can be compared with the untouched bytes.
    const std::string picture = test::ReadBytes(path("g.png"));
    const std::string script = test::ReadBytes(path("s.rnv"));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // The suffix is checked before the clash with the script's files: gif refuses g.png for its
    // name with 2, while export accepts .png as a format and refuses the same path with 1 because
    // the script uses it. script.gif passes the suffix check and is caught only when the link is
    // followed to s.rnv.
    const std::vector<Case> cases = {
        {{"export", path("s.rnv"), "--out", path("g.png")}, 1, "スクリプトのファイルかその画像"},
        {{"gif", path("s.rnv"), "--out", path("g.png")}, 2, ".gif で終わる名前"},
        {{"gif", path("s.rnv"), "--out", path("script.gif")}, 1, "スクリプトのファイルかその画像"},
        {{"gif", path("s.rnv"), "--out", path("x.webp")}, 2, ".gif で終わる名前"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ToolRun run = RunTool(c.args, m_dir.string());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(test::ReadBytes(path("g.png")), picture);
        EXPECT_EQ(test::ReadBytes(path("s.rnv")), script);
        EXPECT_FALSE(fs::exists(path("x.webp")));
    }
}

} // namespace runivo
