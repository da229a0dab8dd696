// SPDX-License-Identifier: GPL-3.0-or-later
// The WebP encoder on pictures made for it, read back with libwebp's demuxer and decoders:
// the canvas's background, the colours under transparent pixels, lossy and lossless frames.
#include "encoders/webp_encoder.h"
#include "tests/support/decoded_animation.h"

#include <gtest/gtest.h>
#include <QImage>
#include <sys/mman.h>
#include <unistd.h>
#include <webp/decode.h>
#include <webp/demux.h>

using namespace runivo;

namespace {

constexpr QSize kSize(40, 30);

// The animation of `frames` (pages as the painter gives them) with the given settings, as
// the file's bytes.
std::string Encode(const std::vector<QImage>& frames, bool transparent, bool lossy) {
    const int fd = ::memfd_create("webp", MFD_CLOEXEC);
    EXPECT_GE(fd, 0);
    {
        WebpEncoder encoder(EncoderSettings{kSize, transparent, lossy, 100}, fd);
        for (const QImage& frame : frames)
            EXPECT_TRUE(encoder
                            .addFrame(frame.convertToFormat(
                                          transparent ? QImage::Format_ARGB32_Premultiplied
                                                      : QImage::Format_RGB32),
                                      100)
                            .ok());
        EXPECT_TRUE(encoder.finish().ok());
    }
    std::string bytes;
    char buffer[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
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

// A lossless transparent file gives back every pixel as it was painted, its alpha
// included: clear, half and wholly opaque, over a gradient.
TEST(WebpEncoder, ALosslessTransparentFileGivesBackEveryPixel) {
    QImage page(kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x)
            page.setPixel(x, y, qRgba(x * 6, y * 8, 200, x < 10 ? 0 : x < 20 ? 128 : 255));
    QImage moved = page.mirrored(true, false);
    const runivo::test::DecodedAnimation file =
        runivo::test::DecodeWebp(Encode({page, moved}, true, false));
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.frames.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const QImage painted =
            (k == 0 ? page : moved).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown =
            file.frames[k].image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < kSize.height(); ++y)
            for (int x = 0; x < kSize.width(); ++x)
                ASSERT_EQ(shown.pixel(x, y), painted.pixel(x, y)) << k << ": " << x << "," << y;
    }
}

// A lossy file of a photo-like page is smaller than the lossless one, holds lossy frames
// and stays close to the page.
TEST(WebpEncoder, ALossyFileIsSmallerAndClose) {
    // A gradient with grain (a fixed pseudo-random sequence), which lossless coding cannot
    // shrink much.
    QImage page(kSize, QImage::Format_RGB32);
    std::uint32_t grain = 1;
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x) {
            grain = grain * 1103515245u + 12345u;
            const int g = static_cast<int>(grain >> 27); // 0 .. 31
            page.setPixel(x, y, qRgb(x * 5 + g, y * 7 + g, 120 + g));
        }
    const std::vector<QImage> frames = {page, page.mirrored(true, false)};
    const std::string lossless = Encode(frames, false, false);
    const std::string lossy = Encode(frames, false, true);
    EXPECT_LT(lossy.size(), lossless.size());
    const Container file = ReadContainer(lossy);
    ASSERT_EQ(file.formats.size(), frames.size());
    EXPECT_NE(std::find(file.formats.begin(), file.formats.end(), 1), file.formats.end());
    const runivo::test::DecodedAnimation shown = runivo::test::DecodeWebp(lossy);
    ASSERT_EQ(shown.frames.size(), frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k)
        EXPECT_GE(runivo::test::Psnr(frames[k], shown.frames[k].image), 20.0) << k;
}

} // namespace
