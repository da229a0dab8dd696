// runivo-tool gif, run as the user runs it, its file read back with giflib.
#include "model/script_file.h"
#include "tests/support/decoded_gif.h"
#include "tests/support/folder_test.h"
#include "tests/support/runtime_positions.h"
#include "tests/support/script_fixtures.h"
#include "tests/support/tool_run.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <QImage>

namespace runivo {
namespace {

namespace fs = std::filesystem;
using testing::DecodedGif;
using testing::DecodeGifFile;
using testing::PixelBox;
using testing::RunTool;
using testing::ToolRun;

// Runs the gif command on a script with a single moving green picture, then decodes the written
// file and checks its size, delays, frame count and where the green lies. The fixture writes the
// picture and the script to its folder and keeps the script in m_script, from which the tests work
// out the positions they expect. The later tests give wrong arguments, or scripts and paths that
// cannot work, and check the exit code, the text on the error output and that no GIF is left.
constexpr std::uint32_t kGreen = 0x00FF00;

class GifCommand : public testing::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        // The character: one green 16 x 16 picture beside the script, moving by (5, 2)
        // every 50 ms from (4, 6).
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(QColor(0, 255, 0));
        ASSERT_TRUE(picture.save(QString::fromStdString(path("g.png")), "PNG"));
        m_script = testing::NewScript({"g.png"});
        EventRecord& start = m_script.records[0];
        start.width = 16;
        start.height = 16;
        start.posX = "4";
        start.posY = "6";
        start.speedX = 5;
        start.speedY = 2;
        m_script.frameTiming = 50;
        ASSERT_TRUE(WriteScriptFile(path("s.rnv"), m_script).ok());
    }
    // Takes the arguments by value, so putting the command's name in front changes only this copy
    // and the callers' lists can be reused in messages.
    ToolRun gif(std::vector<std::string> args) const {
        args.insert(args.begin(), "gif");
        return RunTool(args, m_dir.string());
    }

    // Holds the same values as s.rnv on disk. A test that changes one must write the other again,
    // or the expected positions no longer belong to the file the tool reads.
    AnimeScript m_script;
};

TEST_F(GifCommand, WritesTheFramesTheRuntimePlaysAtTheGivenSize) {
    const std::string out = path("o.gif");
    const ToolRun run = gif({path("s.rnv"), "--out", out, "--frames", "12", "--size", "200x150"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, out + "\n");
    EXPECT_EQ(run.err, "");

    const DecodedGif decoded = DecodeGifFile(out);
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.width, 200);
    EXPECT_EQ(decoded.height, 150);
    EXPECT_TRUE(decoded.loopsForever);
    ASSERT_EQ(decoded.frames.size(), 12u);
    // GIF delays are counted in hundredths of a second: 50 ms is 5, so 12 frames add up to 60.
    EXPECT_EQ(decoded.totalDelay(), 12 * 5);
    const std::vector<QPoint> expected = testing::RuntimePositions(m_script, {200, 150}, 12);
    // The loop below indexes this list up to 11, so a shorter one has to stop the test here.
    ASSERT_EQ(expected.size(), 12u);
    // The first, a middle and the last frame: a step lost or added on the way would shift the
    // later boxes even if the first one is right.
    for (const std::size_t k : {0u, 5u, 11u})
        EXPECT_EQ(decoded.find(k, kGreen), (PixelBox{expected[k].x(), expected[k].y(), 16, 16}))
            << "frame " << k;
}

TEST_F(GifCommand, DefaultsToTenSecondsOnThePreviewsPage) {
    const std::string out = path("default.gif");
    const ToolRun run = gif({"--out", out, path("s.rnv")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const DecodedGif decoded = DecodeGifFile(out);
    EXPECT_EQ(decoded.width, 800);
    EXPECT_EQ(decoded.height, 600);
    EXPECT_EQ(decoded.frames.size(), 200u); // 10 s at 50 ms
    // 200 frames of 5 hundredths each make 1000, which is the ten seconds.
    EXPECT_EQ(decoded.totalDelay(), 1000);
}

TEST_F(GifCommand, AMissingPictureIsDrawnAsItsPlaceholder) {
    // The script is already written and still names g.png, so the tool meets a name without a
    // file.
    fs::remove(path("g.png"));
    const std::string out = path("placeholder.gif");
    const ToolRun run = gif({path("s.rnv"), "--out", out, "--frames", "2", "--size", "100x80"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const DecodedGif decoded = DecodeGifFile(out);
    ASSERT_EQ(decoded.frames.size(), 2u);
    // Index 1 is the second frame, the one both checks below look at.
    const QPoint at = testing::RuntimePositions(m_script, {100, 80}, 2)[1];
    EXPECT_EQ(decoded.find(1, kGreen), std::nullopt);
    // The point is in the leftmost column of the picture's 16 x 16 box and halfway down it, where
    // an outline has to pass; any colour but white will do.
    EXPECT_NE(decoded.pixel(1, at.x(), at.y() + 8), 0xFFFFFFu) << "the placeholder's outline";
}

TEST_F(GifCommand, UsageErrorsWriteNothing) {
    const std::string script = path("s.rnv");
    const std::string out = path("o.gif");
    // Covers a missing, valueless or repeated --out, frame counts of zero, too large or not a
    // number, malformed or out-of-range sizes, and a second script.
    const std::vector<std::vector<std::string>> cases = {
        {script},
        {script, "--out"},
        {script, "--out", out, "--out", out},
        {script, "--out", out, "--frames", "0"},
        {script, "--out", out, "--frames", "1001"},
        {script, "--out", out, "--frames", "ten"},
        {script, "--out", out, "--size", "640"},
        {script, "--out", out, "--size", "0x480"},
        {script, "--out", out, "--size", "640x4097"},
        {script, "--out", out, "--size", "640x480x2"},
        {script, script, "--out", out},
    };
    for (const auto& args : cases) {
        const ToolRun run = gif(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.err.find("runivo-tool gif [--out F.gif]"), std::string::npos);
        // The cases that name an output share this one path, so a file written by one of them
        // would be seen at once.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(GifCommand, FailuresAndRefusalsAreToldAndWriteNothing) {
    AnimeScript noCharacter = testing::NewScript({});
    ASSERT_TRUE(WriteScriptFile(path("empty.rnv"), noCharacter).ok());
    struct Case {
        std::string script;
        std::string out;
        std::string message;
    };
    // These arguments are well formed, so the exit code is 1 and not the 2 of a usage error: no
    // picture in the script, no script file, and an output folder that does not exist.
    const std::vector<Case> cases = {
        {path("empty.rnv"), path("o.gif"), "キャラクタが未定です。\n"},
        {path("missing.rnv"), path("o.gif"), "ファイルが見つかりません。\n"},
        {path("s.rnv"), path("no/folder/o.gif"), "不正なファイル名です。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + " " + c.out);
        const ToolRun run = gif({c.script, "--out", c.out, "--frames", "3"});
        EXPECT_EQ(run.exitCode, 1);
        // Only the end is compared, which leaves room for other text in front of the message.
        EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(c.out));
    }
}

} // namespace
} // namespace runivo
