// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/export_timing.h"
#include "tests/support/decoded_gif.h"
#include "tests/support/moving_script.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace runivo;
using runivo::test::DecodedGif;
using runivo::test::DecodeGifFile;
using runivo::test::MovingScript;
using runivo::test::PixelBox;

namespace {

// Checks the GIF export at two levels: the arithmetic that turns a script's frame timing into GIF
// delays and frame groups, then whole files written to disk and decoded again. In the export tests
// a MovingScript is adjusted first, then exported, and the decoded frames are compared with the
// positions the runtime gives for the same script. Places and frame counts therefore come from a
// separate run of the program, while delays are worked out by hand. The closing tests look at the
// folder as well, since an export that stops early must leave nothing behind.
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr QSize kPage = runivo::test::kMovingPage;
// In milliseconds: program frames are grouped until one GIF frame lasts at least this long, which
// is two hundredths.
constexpr int kGifShortest = 20;

// A GIF frame's delay in the hundredths it is written in.
int GifDelay(int first, int count, int frameTiming) {
    // The 10 is the rounding unit in milliseconds, so the division gives hundredths. At a timing
    // of 15, frame 0 ends at 15 ms, rounded to 20, and gets 2; frame 1 ends at 30 and gets the
    // remaining 1.
    return GroupDurationMs(first, count, frameTiming, 10) / 10;
}

TEST(GifFrames, DelaysSpreadTheRoundingOverTheFrames) {
    struct Case {
        int frameTiming;
        std::vector<int> delays;
    };
    // Each delay is the rounded end of the frame less the rounded end of the one before, with
    // halves going up. At 1 ms the fifth frame ends at 5 ms, the first end to round to a whole
    // hundredth, so the 1 falls at index 4.
    const std::vector<Case> cases = {
        {100, {10, 10, 10, 10}},
        {15, {2, 1, 2, 1, 2, 1}}, // 1.5 hundredths: 2, 3, 5, 6, 8, 9 in all
        {33, {3, 4, 3, 3, 4, 3}}, // 3, 7, 10, 13, 17, 20
        {1, {0, 0, 0, 0, 1, 0}},  // ten frames to one hundredth
        {0, {0, 0, 0, 0, 1, 0}},  // the page runs a zero timing as one millisecond
        {3000, {300, 300, 300}},  // more than a byte of hundredths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameTiming);
        for (std::size_t k = 0; k < c.delays.size(); ++k)
            EXPECT_EQ(GifDelay(int(k), 1, c.frameTiming), c.delays[k]) << "frame " << k;
    }
    // However long, the frames add up to their time to the nearest hundredth.
    for (const int timing : {7, 15, 33, 41, 99, 1234}) {
        // Rounding each frame by itself would drift: 100000 frames of 15 ms at 2 hundredths each
        // would make 200000 instead of 150000.
        long long total = 0;
        constexpr int kFrames = 100000;
        for (int k = 0; k < kFrames; ++k)
            total += GifDelay(k, 1, timing);
        EXPECT_EQ(total, (kFrames * static_cast<long long>(timing) + 5) / 10) << timing;
    }
}

TEST(GifFrames, FrameTimingsUnder20MsShareAGifFrame) {
    // The group is the fewest frames that reach 20 ms: 7 ms needs three (21 ms), 19 ms needs two
    // (38 ms), and 20 ms stands alone. A timing of 0 counts as 1 ms, hence twenty.
    const std::vector<std::pair<int, int>> groups = {{100, 1}, {20, 1}, {19, 2}, {15, 2},
                                                     {10, 2},  {7, 3},  {1, 20}, {0, 20}};
    for (const auto& [timing, group] : groups)
        EXPECT_EQ(FrameGroup(timing, kGifShortest), group) << timing;
    // Two frames of 15 ms: 3 hundredths, each time, however the rounding falls.
    for (int first = 0; first < 10; first += 2)
        EXPECT_EQ(GifDelay(first, 2, 15), 3) << first;
    EXPECT_EQ(GifDelay(0, 20, 1), 2);
}

TEST(GifFrames, DefaultIsTenSecondsWithinTheLimit) {
    // Ten seconds divided by the timing, rounded up so that the time is covered: 10000 / 30 gives
    // 334 frames and 10000 / 9 gives 1112. A timing longer than ten seconds still gives one frame.
    const std::vector<std::pair<int, int>> cases = {{100, 100}, {30, 334},  {10, 1000}, {9, 1112},
                                                    {0, 10000}, {10000, 1}, {65535, 1}};
    for (const auto& [timing, frames] : cases)
        EXPECT_EQ(DefaultExportFrames(timing), frames) << timing;
}

TEST(GifExport, WritesTheFramesTheRuntimePlays) {
    MovingScript s;
    const std::string target = s.path("anim.gif");
    const ExportResult result = s.exportGif(25, target);
    ASSERT_TRUE(result.status.ok()) << result.status.message;
    EXPECT_EQ(result.frames, 25);

    const DecodedGif gif = DecodeGifFile(target);
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.width, kPage.width());
    EXPECT_EQ(gif.height, kPage.height());
    EXPECT_TRUE(gif.loopsForever);
    ASSERT_EQ(gif.frames.size(), 25u);
    // The script's frames last 40 ms here, long enough for each to be a GIF frame of its own with
    // a delay of 4.
    EXPECT_EQ(gif.totalDelay(), 25 * 4);
    const std::vector<QPoint> expected = s.runtimePositions(25);
    ASSERT_EQ(expected.size(), 25u);
    // The first two, a middle and the last frame are enough to show a shift by one frame or a
    // drift.
    for (const std::size_t k : {0u, 1u, 12u, 24u}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gif.find(k, kBlue), (PixelBox{expected[k].x(), expected[k].y(), 32, 32}));
        EXPECT_EQ(gif.pixel(k, 0, 0), 0xFFFFFFu) << "the page is white";
    }
    // The character does move: the first and last frames differ where it went.
    EXPECT_NE(expected.front(), expected.back());
}

TEST(GifExport, AShortFrameTimingMergesFramesAndKeepsTheTime) {
    MovingScript s;
    s.script.frameTiming = 15;
    const std::string target = s.path("fast.gif");
    const ExportResult result = s.exportGif(9, target);
    ASSERT_TRUE(result.status.ok()) << result.status.message;
    // The result counts program frames, not the GIF frames they were merged into, so it is 9
    // although the file holds 5.
    EXPECT_EQ(result.frames, 9);

    const DecodedGif gif = DecodeGifFile(target);
    ASSERT_EQ(gif.frames.size(), 5u); // frames 0, 2, 4, 6 and 8 of the program
    // 135 ms rounds to 14 hundredths: four pairs of 3 make 12, and the lone ninth frame gets the
    // other 2. The loop below leaves that last frame out.
    EXPECT_EQ(gif.totalDelay(), (9 * 15 + 5) / 10);
    for (std::size_t k = 0; k + 1 < gif.frames.size(); ++k)
        EXPECT_EQ(gif.frames[k].delay, 3) << k;
    const std::vector<QPoint> expected = s.runtimePositions(9);
    ASSERT_EQ(expected.size(), 9u);
    // A merged GIF frame shows the first program frame of its pair, so GIF frame k is compared
    // with position 2k.
    for (std::size_t k = 0; k < gif.frames.size(); ++k)
        EXPECT_EQ(gif.find(k, kBlue), (PixelBox{expected[2 * k].x(), expected[2 * k].y(), 32, 32}))
            << k;
}

TEST(GifExport, TheLastFrameLastsAtLeastTwoHundredths) {
    // Browsers play a delay under two hundredths as ten: a last GIF frame that would get one
    // (a lone program frame of 10 ms, five of 1 ms) gets two; earlier frames keep theirs.
    struct Case {
        int frameTiming;
        int frames;
        std::vector<int> delays;
    };
    // For 1 ms and 25 frames, the second group ends at 25 ms, rounded to 3 hundredths; less the 2
    // already used, that leaves 1, which is raised to 2.
    const std::vector<Case> cases = {
        {10, 5, {2, 2, 2}}, // frames 0-1, 2-3 and 4
        {1, 25, {2, 2}},    // frames 0-19 and 20-24
        {15, 3, {3, 2}},    // 45 ms to the hundredth: 5, so the last keeps its 2
        {3000, 2, {300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameTiming);
        MovingScript s;
        s.script.frameTiming = static_cast<std::uint16_t>(c.frameTiming);
        const std::string target = s.path("last.gif");
        ASSERT_TRUE(s.exportGif(c.frames, target).status.ok());
        const DecodedGif gif = DecodeGifFile(target);
        ASSERT_EQ(gif.frames.size(), c.delays.size());
        for (std::size_t k = 0; k < c.delays.size(); ++k)
            EXPECT_EQ(gif.frames[k].delay, c.delays[k]) << k;
    }
}

TEST(GifExport, ATransparentBackgroundShowsThroughAroundTheCharacter) {
    MovingScript s;
    const std::string target = s.path("clear.gif");
    AnimationSettings settings{kPage, 6, std::nullopt};
    settings.transparent = true;
    ASSERT_TRUE(s.exportAs(AnimationFormat::Gif, settings, target).status.ok());
    const DecodedGif gif = DecodeGifFile(target);
    ASSERT_EQ(gif.frames.size(), 6u);
    const std::vector<QPoint> at = s.runtimePositions(6);
    for (std::size_t k = 0; k < gif.frames.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gif.find(k, kBlue), (PixelBox{at[k].x(), at[k].y(), 32, 32}));
        // Everything else shows through, also where the character stood a frame before.
        std::size_t through = 0;
        // Counts the see-through pixels; together with the box found above, the exact total means
        // that only the 32 by 32 character is painted. A trail left from an earlier frame would
        // make the count too small.
        for (const std::uint32_t pixel : gif.frames[k].pixels)
            through += pixel == runivo::test::kShowsThrough;
        EXPECT_EQ(through, gif.frames[k].pixels.size() - 32 * 32);
    }
}

TEST(GifExport, AProgramThatEndsGivesTheFramesItRan) {
    MovingScript s;
    // The event goes in before either run, so that the runtime and the export play the same ending
    // program.
    EventRecord& stop = runivo::test::AddEvent(s.script);
    stop.conditions[0].variable = ConditionVariable::FrameCount;
    stop.conditions[0].value = "5";
    stop.hasEnd = true;
    stop.endErase = false;
    // The length is taken from the runtime rather than written down, and must be under 50, or the
    // export would stop at its own limit and prove nothing about the ending.
    const std::size_t ran = s.runtimePositions(50).size();
    ASSERT_LT(ran, 50u);

    const std::string target = s.path("short.gif");
    const ExportResult result = s.exportGif(50, target);
    ASSERT_TRUE(result.status.ok()) << result.status.message;
    EXPECT_EQ(std::size_t(result.frames), ran);
    const DecodedGif gif = DecodeGifFile(target);
    EXPECT_EQ(gif.frames.size(), ran);
    EXPECT_EQ(gif.totalDelay(), int(ran) * 4);
}

TEST(GifExport, AMissingPictureShowsThePlaceholder) {
    MovingScript s(false);
    const std::string target = s.path("placeholder.gif");
    ASSERT_TRUE(s.exportGif(3, target).status.ok());
    const DecodedGif gif = DecodeGifFile(target);
    ASSERT_EQ(gif.frames.size(), 3u);
    const QPoint at = s.runtimePositions(3)[2];
    // No blue anywhere means that the character's picture was not drawn.
    EXPECT_EQ(gif.find(2, kBlue), std::nullopt);
    // The outline is drawn in the placeholder's red, its inside tinted with it.
    EXPECT_EQ(gif.pixel(2, at.x(), at.y() + 16), 0xC82828u);
    // Three pixels in from the corner is past the outline. A red tint over white leaves more red
    // than blue.
    const std::uint32_t inside = gif.pixel(2, at.x() + 3, at.y() + 3);
    EXPECT_NE(inside, 0xFFFFFFu);
    EXPECT_GT(inside >> 16 & 0xFF, inside & 0xFF) << "reddish";
}

TEST(GifExport, ACancelLeavesTheFolderAsItWas) {
    MovingScript s;
    // An older file already stands at the target. The stream that writes it is a temporary, closed
    // at the end of its statement, so its bytes are on disk before the export starts.
    const std::string target = s.path("kept.gif");
    { std::ofstream(target, std::ios::binary) << "old"; }
    const std::set<std::string> before = s.folderEntries();
    int told = 0;
    // Returning false at the third frame asks for the stop; `told` staying at 3 shows that no
    // further progress was reported.
    const ExportResult result = s.exportGif(25, target, [&told](int done) {
        told = done;
        return done < 3;
    });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(s.folderEntries(), before);
    // The folder listing holds names only, so the contents are read too, to show that the old file
    // was not overwritten.
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST(GifExport, FailuresLeaveNoFile) {
    struct Case {
        const char* name;
        bool scriptError;
        const char* target;
    };
    const std::vector<Case> cases = {
        {"missing folder", false, "no/such/folder/anim.gif"},
        // An event none of whose rows is in use makes a program the page cannot run.
        {"script error", true, "anim.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovingScript s;
        if (c.scriptError) {
            EventRecord& broken = runivo::test::AddEvent(s.script);
            broken.conditions[0].variable = ConditionVariable::None;
        }
        // Taken after the script is set up, so that only what the export itself adds or removes
        // can make a difference.
        const std::set<std::string> before = s.folderEntries();
        const ExportResult result = s.exportGif(10, s.path(c.target));
        EXPECT_EQ(result.status.kind, StatusKind::Error);
        EXPECT_FALSE(result.status.message.empty());
        // A failure is told apart from a cancel by the user: it carries an error and a message,
        // and the cancelled flag stays unset.
        EXPECT_FALSE(result.cancelled);
        EXPECT_EQ(s.folderEntries(), before);
    }
}

} // namespace
