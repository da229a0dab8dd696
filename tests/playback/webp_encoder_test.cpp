// SPDX-License-Identifier: GPL-3.0-or-later
// The WebP encoder on pictures made for it, read back with libwebp's demuxer and decoders:
// the canvas's background, the colours under transparent pixels, lossy and lossless frames.
#include "encoders/webp_encoder.h"
#include "tests/support/decoded_animation.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <QImage>
#include <webp/decode.h>
#include <webp/demux.h>

using namespace runivo;

namespace {

constexpr QSize kSize(40, 30);

// The animation of `frames` with the given settings, as the file's bytes.
std::string Encode(const std::vector<QImage>& frames, bool transparent, bool lossy) {
    std::FILE* file = std::tmpfile();
    if (!file) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    {
        EncoderSettings settings{kSize, transparent, lossy};
        WebpEncoder encoder(settings, fileno(file));
        for (const QImage& frame : frames)
            EXPECT_TRUE(encoder.addFrame(frame, 100).ok());
        EXPECT_TRUE(encoder.finish().ok());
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

} // namespace
