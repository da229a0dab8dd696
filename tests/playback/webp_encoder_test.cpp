// SPDX-License-Identifier: GPL-3.0-or-later
// The WebP encoder on pictures made for it, read back with libwebp's demuxer and decoders:
// the canvas's background, the colours under transparent pixels, lossy and lossless frames.
#include "encoders/webp_encoder.h"
#include "tests/support/decoded_animation.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <QImage>
#include <random>
#include <webp/decode.h>
#include <webp/demux.h>

using namespace runivo;

namespace {

constexpr QSize kSize(40, 30);

// The animation of `frames`, each lasting its `durations` entry (100 ms where there is
// none), with the given settings, as the file's bytes; `segmentBytes` as the encoder's.
std::string Encode(const std::vector<QImage>& frames, bool transparent, bool lossy,
                   const std::vector<int>& durations = {},
                   std::size_t segmentBytes = kWebpSegmentBytes) {
    std::FILE* file = std::tmpfile();
    if (!file) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    {
        EncoderSettings settings{kSize, transparent, lossy};
        WebpEncoder encoder(settings, fileno(file), segmentBytes);
        for (std::size_t k = 0; k < frames.size(); ++k)
            EXPECT_EQ(
                encoder.addFrame(frames[k], k < durations.size() ? durations[k] : 100).message, "");
        EXPECT_EQ(encoder.finish().message, "");
    }
    std::string bytes;
    std::rewind(file);
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.append(chunk, n);
    std::fclose(file);
    return bytes;
}

struct Container {
    std::uint32_t background = 0; // 0xAARRGGBB
    std::vector<int> formats;     // each frame's bitstream: 1 lossy (VP8), 2 lossless (VP8L)
};

Container ReadContainer(const std::string& bytes) {
    Container out;
    const WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux)
        return out;
    out.background = WebPDemuxGetI(demux, WEBP_FF_BACKGROUND_COLOR);
    WebPIterator frame;
    if (WebPDemuxGetFrame(demux, 1, &frame)) {
        do {
            WebPBitstreamFeatures features;
            if (WebPGetFeatures(frame.fragment.bytes, frame.fragment.size, &features) ==
                VP8_STATUS_OK)
                out.formats.push_back(features.format);
        } while (WebPDemuxNextFrame(&frame));
        WebPDemuxReleaseIterator(&frame);
    }
    WebPDemuxDelete(demux);
    return out;
}

// A page with a red square on white, or on nothing where the canvas is transparent.
QImage Page(bool transparent) {
    QImage page(kSize, QImage::Format_ARGB32);
    page.fill(transparent ? Qt::transparent : Qt::white);
    for (int y = 5; y < 20; ++y)
        for (int x = 10; x < 25; ++x)
            page.setPixel(x, y, qRgb(255, 0, 0));
    return page;
}

// What a viewer fills the canvas with before the first frame and where a frame is cleared:
// a transparent animation shows the page under it, an opaque one the page's white.
TEST(WebpEncoder, TheCanvasBackgroundIsClearOnlyForATransparentAnimation) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        // Two frames: a file of one is a still picture, which has no such colour.
        const QImage page = Page(transparent);
        const Container file = ReadContainer(Encode({page, page.mirrored()}, transparent, false));
        ASSERT_EQ(file.formats.size(), 2u);
        EXPECT_EQ(file.background >> 24, transparent ? 0u : 0xFFu);
        EXPECT_EQ(file.background & 0xFFFFFF, 0xFFFFFFu);
    }
}

// A lossless file gives back every pixel of a frame's rectangle as it was painted, the
// colour under a transparent pixel included (a page's script may fade it in).
TEST(WebpEncoder, ALosslessFileKeepsTheColoursUnderClearPixels) {
    QImage page(kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x)
            page.setPixel(x, y, qRgba(x * 6, y * 8, 200, (x + y) % 3 == 0 ? 0 : 255));
    const runivo::test::DecodedAnimation file =
        runivo::test::DecodeWebp(Encode({page}, true, false));
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.frames.size(), 1u);
    const QImage& shown = file.frames[0].image;
    for (const QPoint at : {QPoint(0, 0), QPoint(7, 20), QPoint(19, 29), QPoint(30, 10)})
        EXPECT_EQ(shown.pixel(at), page.pixel(at)) << at.x() << "," << at.y();
}

// A lossless file stores every frame in the lossless bitstream; a lossy one takes for each
// frame whichever bitstream is smaller, so that it is never larger, and stays close to the
// page.
TEST(WebpEncoder, LossyFramesAreNeverLargerAndClose) {
    const std::vector<QImage> frames = {Page(false), Page(false).mirrored(true, false)};
    std::size_t losslessSize = 0;
    for (const bool lossy : {false, true}) {
        SCOPED_TRACE(lossy ? "lossy" : "lossless");
        const std::string bytes = Encode(frames, false, lossy);
        const Container file = ReadContainer(bytes);
        ASSERT_EQ(file.formats.size(), frames.size());
        if (lossy)
            EXPECT_LE(bytes.size(), losslessSize);
        else
            for (const int format : file.formats)
                EXPECT_EQ(format, 2);
        losslessSize = bytes.size();
        const runivo::test::DecodedAnimation shown = runivo::test::DecodeWebp(bytes);
        ASSERT_EQ(shown.frames.size(), frames.size());
        for (std::size_t k = 0; k < frames.size(); ++k)
            EXPECT_GE(runivo::test::Psnr(frames[k], shown.frames[k].image), lossy ? 25.0 : 99.0);
    }
}

// A page of a character's frames: a square of grain that walks, stands, changes a corner,
// jumps across, and is joined by a second one for a while, on white or on nothing; its
// pixels are partly see-through on nothing, some clear ones with a colour of their own.
std::vector<QImage> WalkingPages(bool transparent) {
    std::mt19937 grain(11);
    QImage sprite(12, 9, QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x) {
            const unsigned alpha = !transparent       ? 255u
                                   : (x + y) % 4 == 0 ? 0u
                                                      : 128u + grain() % 128;
            sprite.setPixel(x, y, alpha << 24 | (grain() & 0xFFFFFFu));
        }
    // Where the first square stands (x, y), or (-1, -1) for nowhere; -2 marks a page with the
    // second square too.
    const std::vector<QPoint> places = {
        {1, 1},   {3, 1},   {5, 2},   {5, 2},  {5, 2},  {7, 3},   {7, 3},   {26, 18},
        {26, 18}, {25, 17}, {-1, -1}, {2, 20}, {2, 20}, {14, 10}, {15, 10}, {28, 0},
    };
    std::vector<QImage> pages;
    for (std::size_t k = 0; k < places.size(); ++k) {
        QImage page(kSize, QImage::Format_ARGB32);
        page.fill(transparent ? 0u : 0xFFFFFFFFu);
        const auto draw = [&page](const QImage& picture, QPoint at) {
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (page.rect().contains(at + QPoint(x, y)))
                        page.setPixel(at + QPoint(x, y), picture.pixel(x, y));
        };
        if (places[k].x() >= 0)
            draw(sprite, places[k]);
        // Its corner changes on the pages where it stands.
        if (k == 4 || k == 12)
            page.setPixel(places[k] + QPoint(1, 1), transparent ? 0x80102030u : 0xFF102030u);
        if (k >= 13 && k <= 14)
            draw(sprite.mirrored(true, false), QPoint(22, 2));
        pages.push_back(page);
    }
    return pages;
}

// What a viewer shows at `ms` after the start.
const QImage& ShownAt(const runivo::test::DecodedAnimation& file, long long ms) {
    for (const auto& frame : file.frames)
        if (ms < frame.startMs + frame.durationMs)
            return frame.image;
    return file.frames.back().image;
}

// Lossless, each page is shown exactly as painted for its time, whether the pages go to
// libwebp's encoder in one segment or one at a time (each joined to the page before it),
// on an opaque page and on a transparent one.
TEST(WebpEncoder, ALosslessFileShowsEveryPageExactlyAcrossSegments) {
    for (const bool transparent : {false, true})
        for (const std::size_t segmentBytes : {kWebpSegmentBytes, std::size_t{1}}) {
            SCOPED_TRACE(std::string(transparent ? "transparent" : "opaque") + ", segment " +
                         std::to_string(segmentBytes));
            const std::vector<QImage> pages = WalkingPages(transparent);
            std::vector<int> durations;
            for (std::size_t k = 0; k < pages.size(); ++k)
                durations.push_back(20 + 10 * static_cast<int>(k % 3));
            const runivo::test::DecodedAnimation file = runivo::test::DecodeWebp(
                Encode(pages, transparent, false, durations, segmentBytes));
            ASSERT_EQ(file.error, "");
            long long at = 0;
            for (std::size_t k = 0; k < pages.size(); ++k) {
                EXPECT_TRUE(ShownAt(file, at) == pages[k]) << "page " << k;
                at += durations[k];
            }
            EXPECT_EQ(file.durationMs, at);
        }
}

// Lossy, the pages stay close across segments too (as close as grain allows: a square left
// behind or missing would be far below), and the file is never larger than the lossless
// one.
TEST(WebpEncoder, ALossyFileStaysCloseAcrossSegments) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        const std::vector<QImage> pages = WalkingPages(transparent);
        const std::string lossless = Encode(pages, transparent, false, {}, 1);
        const std::string lossy = Encode(pages, transparent, true, {}, 1);
        EXPECT_LE(lossy.size(), lossless.size());
        const runivo::test::DecodedAnimation file = runivo::test::DecodeWebp(lossy);
        ASSERT_EQ(file.error, "");
        for (std::size_t k = 0; k < pages.size(); ++k)
            EXPECT_GE(runivo::test::Psnr(pages[k], ShownAt(file, 100 * static_cast<long long>(k))),
                      20.0)
                << "page " << k;
    }
}

// A lossy frame can make the frames after it larger, so that choosing lossy frame by frame
// may end larger than lossless: a character of smooth shades that steps along, which the
// lossy frames blur differently each time.
TEST(WebpEncoder, ALossyFileIsNeverLargerThanTheLosslessOne) {
    std::vector<QImage> pages;
    for (int k = 0; k < 24; ++k) {
        QImage page(kSize, QImage::Format_ARGB32);
        page.fill(0xFFFFFFFFu);
        for (int y = 4; y < 26; ++y)
            for (int x = 0; x < 16; ++x)
                page.setPixel(k + x, y, qRgb(x * 16, y * 9, 255 - x * 12));
        pages.push_back(page);
    }
    const std::string lossless = Encode(pages, false, false);
    const std::string lossy = Encode(pages, false, true);
    EXPECT_LE(lossy.size(), lossless.size());
}

// A page that lasts longer than a frame can (0xFFFFFF ms, about 4.7 hours) is shown for all
// of its time, in one segment or after a segment's end.
TEST(WebpEncoder, APageLongerThanAFrameCanLastKeepsItsTime) {
    const std::vector<QImage> walk = WalkingPages(false);
    const std::vector<QImage> pages = {walk[0], walk[0], walk[1]};
    const std::vector<int> durations = {10'000'000, 10'000'000, 100};
    for (const std::size_t segmentBytes : {kWebpSegmentBytes, std::size_t{1}}) {
        SCOPED_TRACE(segmentBytes);
        const runivo::test::DecodedAnimation file =
            runivo::test::DecodeWebp(Encode(pages, false, false, durations, segmentBytes));
        ASSERT_EQ(file.error, "");
        EXPECT_EQ(file.durationMs, 20'000'100);
        EXPECT_TRUE(ShownAt(file, 19'999'999) == pages[0]);
        EXPECT_TRUE(ShownAt(file, 20'000'000) == pages[2]);
    }
}

} // namespace
