// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoders/gif_encoder.h"
#include "tests/support/decoded_animation.h"
#include "tests/support/decoded_gif.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <QImage>
#include <string>
#include <utility>

using namespace runivo;
using runivo::test::DecodedGif;
using runivo::test::DecodeGif;

namespace {

constexpr QSize kScreen(64, 48);

// The file's bytes kept in memory.
GifOutput Into(std::string& bytes) {
    return {[&bytes](std::string_view b) { bytes.append(b); },
            [&bytes](std::int64_t offset, std::string_view b) {
                bytes.replace(static_cast<std::size_t>(offset), b.size(), b);
            }};
}

// An encoder whose file is kept in memory.
struct MemoryGif {
    std::string bytes;
    GifEncoder encoder;
    explicit MemoryGif(QSize screen, bool transparent = false)
        : encoder(screen, transparent, Into(bytes)) {}
};

// The picture's pixels as the decoder gives them.
std::vector<std::uint32_t> PixelsOf(const QImage& image) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

// A white page with a blue box at `at` and a red pixel in one corner.
QImage Page(QPoint at) {
    QImage page(kScreen, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            if (QPoint p = at + QPoint(x, y); page.rect().contains(p))
                page.setPixel(p, qRgb(0, 0, 255));
    page.setPixel(kScreen.width() - 1, kScreen.height() - 1, qRgb(255, 0, 0));
    return page;
}

TEST(GifEncoder, FramesComeBackAsDrawnWithTheirDelaysAndLoopForever) {
    // Moving, standing still (an unchanged frame), jumping back over an earlier place and
    // running off the page's edge.
    const std::vector<std::pair<QPoint, int>> frames = {
        {{0, 0}, 10}, {{3, 2}, 3},   {{3, 2}, 0},      {{40, 30}, 7},
        {{1, 1}, 12}, {{5, 5}, 300}, {{6, 6}, 0xFFFF}, {{60, 44}, 10}};
    MemoryGif gifFile(kScreen);
    GifEncoder& encoder = gifFile.encoder;
    for (const auto& [at, delay] : frames)
        ASSERT_TRUE(encoder.addFrame(Page(at), delay).ok());
    ASSERT_TRUE(encoder.finish().ok());

    const DecodedGif gif = DecodeGif(gifFile.bytes);
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.width, kScreen.width());
    EXPECT_EQ(gif.height, kScreen.height());
    EXPECT_TRUE(gif.loopsForever);
    ASSERT_EQ(gif.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gif.frames[i].delay, frames[i].second);
        EXPECT_EQ(gif.frames[i].pixels, PixelsOf(Page(frames[i].first)));
    }
}

TEST(GifEncoder, MoreThan256ColoursAreQuantizedCloseToTheFrame) {
    QImage gradient(kScreen, QImage::Format_RGB32);
    for (int y = 0; y < kScreen.height(); ++y)
        for (int x = 0; x < kScreen.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 4, y * 5, 255 - x * 2));
    QImage moved = gradient;
    moved.setPixel(10, 10, qRgb(0, 0, 0));
    MemoryGif gifFile(kScreen);
    GifEncoder& encoder = gifFile.encoder;
    ASSERT_TRUE(encoder.addFrame(gradient, 5).ok());
    ASSERT_TRUE(encoder.addFrame(moved, 5).ok());
    ASSERT_TRUE(encoder.finish().ok());

    const DecodedGif gif = DecodeGif(gifFile.bytes);
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.frames.size(), 2u);
    int worst = 0;
    long long total = 0;
    const std::vector<std::uint32_t> expected = PixelsOf(gradient);
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int error = std::abs(int(expected[i] >> shift & 0xFF) -
                                       int(gif.frames[0].pixels[i] >> shift & 0xFF));
            worst = std::max(worst, error);
            total += error;
        }
    // giflib's median cut works on five bits a channel.
    EXPECT_LE(worst, 32);
    EXPECT_LE(double(total) / double(3 * expected.size()), 8.0);
    EXPECT_GT(worst, 0) << "3072 colours cannot all survive a 256-colour map";
    // The second frame changes one pixel, which takes its exact colour.
    EXPECT_EQ(gif.pixel(1, 10, 10), 0u);
    EXPECT_EQ(gif.pixel(1, 20, 20), gif.pixel(0, 20, 20));
}

TEST(GifEncoder, TransparentFramesShowThroughWhereTheyAreClear) {
    // A frame of few colours and one of more than 256 (the quantizer's way): pixels under
    // half opaque show through, the others keep their colour (close to it when quantized),
    // and nothing of the first frame stays under the second.
    QImage few(kScreen, QImage::Format_ARGB32);
    few.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 14; ++x)
            few.setPixel(x, y, qRgba(0, 0, 255, x < 6 ? 100 : 255));
    QImage many(kScreen, QImage::Format_ARGB32);
    for (int y = 0; y < kScreen.height(); ++y)
        for (int x = 0; x < kScreen.width(); ++x)
            many.setPixel(x, y,
                          x >= 32 ? qRgba(x * 4, y * 5, 255 - x * 2, 255) : qRgba(0, 0, 0, 0));
    MemoryGif gifFile(kScreen, true);
    GifEncoder& encoder = gifFile.encoder;
    ASSERT_TRUE(encoder.addFrame(few, 5).ok());
    ASSERT_TRUE(encoder.addFrame(many, 5).ok());
    ASSERT_TRUE(encoder.finish().ok());

    const DecodedGif gif = DecodeGif(gifFile.bytes);
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.pixel(0, 0, 0), runivo::test::kShowsThrough);
    EXPECT_EQ(gif.pixel(0, 5, 5), runivo::test::kShowsThrough) << "under half opaque";
    EXPECT_EQ(gif.pixel(0, 8, 8), 0x0000FFu);
    EXPECT_EQ(gif.pixel(1, 8, 8), runivo::test::kShowsThrough) << "the first frame is cleared";
    for (const int x : {32, 40, 63}) {
        const std::uint32_t shown = gif.pixel(1, x, 20);
        ASSERT_NE(shown, runivo::test::kShowsThrough) << x;
        EXPECT_LE(std::abs(int(shown >> 16 & 0xFF) - x * 4), 32) << x;
    }
}

// A transparent frame of few colours (kept exactly) and one of more than 256 (quantized),
// with holes in it and alpha on both sides of half: 127 shows through, 128 keeps its colour.
// The map stays within 256 entries, the transparent colour one of them.
TEST(GifEncoder, TransparentHolesAtHalfAlphaInFewAndManyColours) {
    for (const bool many : {false, true}) {
        SCOPED_TRACE(many ? "more than 256 colours" : "few colours");
        QImage frame(kScreen, QImage::Format_ARGB32);
        const auto colourAt = [many](int x, int y) {
            return many ? qRgb(x * 4, y * 5, 255 - x * 2) : qRgb(0, 0, 255);
        };
        const auto alphaAt = [](int x, int y) {
            const int k = (x + y) % 3;
            return k == 0 ? 127 : k == 1 ? 128 : 255;
        };
        for (int y = 0; y < kScreen.height(); ++y)
            for (int x = 0; x < kScreen.width(); ++x) {
                const QRgb c = colourAt(x, y);
                frame.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), alphaAt(x, y)));
            }
        MemoryGif file(kScreen, true);
        GifEncoder& encoder = file.encoder;
        ASSERT_TRUE(encoder.addFrame(frame, 5).ok());
        ASSERT_TRUE(encoder.finish().ok());

        const DecodedGif gif = DecodeGif(file.bytes);
        ASSERT_EQ(gif.error, "");
        ASSERT_EQ(gif.frames.size(), 1u);
        const DecodedGif::Frame& shown = gif.frames[0];
        EXPECT_LE(shown.colours, 256);
        EXPECT_GE(shown.transparentIndex, 0);
        EXPECT_LT(shown.transparentIndex, shown.colours);
        int worst = 0;
        for (int y = 0; y < kScreen.height(); ++y)
            for (int x = 0; x < kScreen.width(); ++x) {
                const std::uint32_t pixel = gif.pixel(0, x, y);
                if (alphaAt(x, y) < 128) {
                    ASSERT_EQ(pixel, runivo::test::kShowsThrough) << x << "," << y;
                    continue;
                }
                ASSERT_NE(pixel, runivo::test::kShowsThrough) << x << "," << y;
                const QRgb c = colourAt(x, y);
                for (const auto& [want, got] : {std::pair{qRed(c), int(pixel >> 16 & 0xFF)},
                                                std::pair{qGreen(c), int(pixel >> 8 & 0xFF)},
                                                std::pair{qBlue(c), int(pixel & 0xFF)}})
                    worst = std::max(worst, std::abs(want - got));
            }
        EXPECT_LE(worst, many ? 32 : 0);
    }
}

// The rectangle a frame stores holds every row's pixels, whichever rows are the widest: a
// character's hat wider than its feet, and the other way round, in a transparent animation
// (its opaque pixels) and an opaque one (what changed since the frame before).
TEST(GifEncoder, RowsOfEveryWidthAreStoredWhole) {
    // A wide bar over a narrow one (or under it), in blue.
    const auto shape = [](bool wideOnTop) {
        return [wideOnTop](int x, int y) {
            const bool wideRow = wideOnTop ? y == 10 : y == 12;
            const bool narrowRow = wideOnTop ? y == 11 || y == 12 : y == 10 || y == 11;
            return (wideRow && x >= 5 && x < 50) || (narrowRow && x >= 20 && x < 24);
        };
    };
    for (const bool transparent : {true, false})
        for (const bool wideOnTop : {true, false}) {
            SCOPED_TRACE(std::string(transparent ? "transparent" : "opaque") +
                         (wideOnTop ? ", wide on top" : ", wide below"));
            const auto inShape = shape(wideOnTop);
            QImage blank(kScreen, QImage::Format_ARGB32);
            blank.fill(transparent ? Qt::transparent : Qt::white);
            QImage drawn = blank;
            for (int y = 0; y < kScreen.height(); ++y)
                for (int x = 0; x < kScreen.width(); ++x)
                    if (inShape(x, y))
                        drawn.setPixel(x, y, qRgb(0, 0, 255));
            MemoryGif file(kScreen, transparent);
            GifEncoder& encoder = file.encoder;
            ASSERT_TRUE(encoder.addFrame(blank, 5).ok());
            ASSERT_TRUE(encoder.addFrame(drawn, 5).ok());
            ASSERT_TRUE(encoder.finish().ok());

            const DecodedGif gif = DecodeGif(file.bytes);
            ASSERT_EQ(gif.error, "");
            ASSERT_EQ(gif.frames.size(), 2u);
            const std::uint32_t background = transparent ? runivo::test::kShowsThrough : 0xFFFFFFu;
            for (int y = 0; y < kScreen.height(); ++y)
                for (int x = 0; x < kScreen.width(); ++x)
                    ASSERT_EQ(gif.pixel(1, x, y), inShape(x, y) ? 0x0000FFu : background)
                        << x << "," << y;
        }
}

TEST(GifEncoder, RefusesAFrameOfAnotherSize) {
    MemoryGif gifFile(kScreen);
    GifEncoder& encoder = gifFile.encoder;
    QImage small(32, 32, QImage::Format_RGB32);
    small.fill(Qt::white);
    const Status status = encoder.addFrame(small, 10);
    EXPECT_EQ(status.kind, StatusKind::Error);
    EXPECT_FALSE(status.message.empty());
    EXPECT_EQ(encoder.frameCount(), 0);
    ASSERT_TRUE(encoder.addFrame(Page({0, 0}), 10).ok());
    ASSERT_TRUE(encoder.finish().ok());
    EXPECT_EQ(DecodeGif(gifFile.bytes).frames.size(), 1u);
}

} // namespace

namespace {

// A smooth picture of tens of thousands of colours, with dark greys along its top rows.
QImage SmoothPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(
                x, y,
                y < 10 ? qRgb(x / 6, x / 6, x / 6)
                       : qRgb(x, y * 255 / (size.height() - 1), (x * 3 + y * 5) / 8 % 256));
    return picture;
}

QImage DecodedFrame(const DecodedGif& gif, std::size_t frame) {
    QImage image(gif.width, gif.height, QImage::Format_RGB32);
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            image.setPixel(x, y, 0xFF000000u | gif.pixel(frame, x, y));
    return image;
}

} // namespace

TEST(GifEncoder, ASmoothPictureKeepsItsShadesAndGreysStayGrey) {
    const QSize size(256, 200);
    const QImage smooth = SmoothPicture(size);
    std::string bytes;
    GifEncoder encoder(size, false, Into(bytes));
    ASSERT_TRUE(encoder.addFrame(smooth, 10).ok());
    ASSERT_TRUE(encoder.finish().ok());
    const DecodedGif gif = DecodeGif(bytes);
    ASSERT_EQ(gif.error, "");
    const QImage shown = DecodedFrame(gif, 0);
    // giflib's own quantizer gave 29 dB here and tinted the greys by 20.
    EXPECT_GE(runivo::test::Psnr(smooth, shown), 34.0);
    int worstTint = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            worstTint = std::max(
                {worstTint, std::abs(qRed(p) - qGreen(p)), std::abs(qGreen(p) - qBlue(p))});
        }
    EXPECT_LE(worstTint, 6) << "a dark grey took a colour";
}

TEST(GifEncoder, ATransparentFileShowsThroughInEveryDecoder) {
    // Decoders that start the page with the screen's background colour (not only browsers)
    // need it to be the colour that shows through: a global table holding it, and the
    // background index and each frame's transparent index naming it, even for a first
    // frame that has no clear pixel of its own.
    QImage opaque(kScreen, QImage::Format_ARGB32);
    opaque.fill(Qt::transparent);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            opaque.setPixel(x, y, qRgba(0, 0, 255, 255));
    std::string bytes;
    GifEncoder encoder(kScreen, true, Into(bytes));
    ASSERT_TRUE(encoder.addFrame(opaque, 10).ok());
    ASSERT_TRUE(encoder.addFrame(opaque, 10).ok());
    ASSERT_TRUE(encoder.finish().ok());

    runivo::test::detail::Reader reader{bytes};
    int error = D_GIF_SUCCEEDED;
    GifFileType* gif = DGifOpen(&reader, &runivo::test::detail::Read, &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_NE(DGifSlurp(gif), GIF_ERROR);
    EXPECT_NE(gif->SColorMap, nullptr) << "no global colour table";
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
        EXPECT_EQ(control.TransparentColor, gif->SBackGroundColor) << i;
    }
    DGifCloseFile(gif, nullptr);
    const DecodedGif decoded = DecodeGif(bytes);
    EXPECT_EQ(decoded.pixel(0, 0, 0), runivo::test::kShowsThrough);
    EXPECT_EQ(decoded.pixel(0, 12, 12), 0x0000FFu);
}

namespace {

// Whether each frame of the file carries a colour table of its own.
std::vector<bool> OwnTables(const std::string& bytes) {
    runivo::test::detail::Reader reader{bytes};
    int error = D_GIF_SUCCEEDED;
    GifFileType* gif = DGifOpen(&reader, &runivo::test::detail::Read, &error);
    std::vector<bool> own;
    if (gif && DGifSlurp(gif) != GIF_ERROR)
        for (int i = 0; i < gif->ImageCount; ++i)
            own.push_back(gif->SavedImages[i].ImageDesc.ColorMap != nullptr);
    if (gif)
        DGifCloseFile(gif, nullptr);
    return own;
}

// The page with one of a character's pictures at `at`: a smooth square of 1,024 colours,
// each picture in a blue of its own.
QImage CharacterPage(bool transparent, int picture, QPoint at) {
    QImage page(kScreen, QImage::Format_ARGB32);
    page.fill(transparent ? Qt::transparent : Qt::white);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            page.setPixel(at + QPoint(x, y), qRgb(100 + 2 * x, 100 + 2 * y, 40 + 60 * picture));
    return page;
}

} // namespace

TEST(GifEncoder, ACharacterOfManyColoursIsDrawnWithTheFilesColours) {
    // Its pictures come one after another, each taking colours into the file's table: no
    // frame needs a table of its own, the page stays exact and the character close.
    const std::vector<std::pair<int, QPoint>> frames = {{0, {2, 2}},  {0, {5, 4}},   {1, {10, 6}},
                                                        {1, {14, 9}}, {2, {30, 14}}, {0, {31, 15}}};
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        MemoryGif file(kScreen, transparent);
        for (const auto& [picture, at] : frames)
            ASSERT_TRUE(file.encoder.addFrame(CharacterPage(transparent, picture, at), 5).ok());
        ASSERT_TRUE(file.encoder.finish().ok());

        EXPECT_EQ(OwnTables(file.bytes), std::vector<bool>(frames.size(), false));
        const DecodedGif gif = DecodeGif(file.bytes);
        ASSERT_EQ(gif.error, "");
        ASSERT_EQ(gif.frames.size(), frames.size());
        const std::uint32_t background = transparent ? runivo::test::kShowsThrough : 0xFFFFFFu;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            const QRect box(frames[i].second, QSize(32, 32));
            const QImage drawn = CharacterPage(transparent, frames[i].first, frames[i].second);
            QImage shown(box.size(), QImage::Format_RGB32);
            for (int y = 0; y < kScreen.height(); ++y)
                for (int x = 0; x < kScreen.width(); ++x) {
                    const std::uint32_t pixel = gif.pixel(i, x, y);
                    if (!box.contains(x, y))
                        ASSERT_EQ(pixel, background) << x << "," << y;
                    else
                        shown.setPixel(QPoint(x, y) - box.topLeft(), 0xFF000000u | pixel);
                }
            EXPECT_GE(runivo::test::Psnr(drawn.copy(box), shown), 30.0);
        }
    }
}

TEST(GifEncoder, AFrameOfFewColoursStaysExactWhetherTheFilesTableHasRoomOrNot) {
    // A first frame of `colours` colours, which the file's table takes, then a box of three
    // colours it lacks: drawn with the table's colours while it has room, else with a table
    // of the frame's own, exact either way.
    for (const int colours : {100, 256}) {
        SCOPED_TRACE(colours);
        QImage first(kScreen, QImage::Format_RGB32);
        for (int y = 0; y < kScreen.height(); ++y)
            for (int x = 0; x < kScreen.width(); ++x) {
                const int k = (y * kScreen.width() + x) % colours;
                first.setPixel(x, y, qRgb(k, 255 - k, 7));
            }
        QImage second = first;
        for (int y = 20; y < 28; ++y)
            for (int x = 30; x < 40; ++x)
                second.setPixel(x, y, qRgb(1 + x % 3, 2, 3));
        MemoryGif file(kScreen);
        ASSERT_TRUE(file.encoder.addFrame(first, 5).ok());
        ASSERT_TRUE(file.encoder.addFrame(second, 5).ok());
        ASSERT_TRUE(file.encoder.finish().ok());

        EXPECT_EQ(OwnTables(file.bytes), (std::vector<bool>{false, colours == 256}));
        const DecodedGif gif = DecodeGif(file.bytes);
        ASSERT_EQ(gif.error, "");
        ASSERT_EQ(gif.frames.size(), 2u);
        EXPECT_EQ(gif.frames[0].pixels, PixelsOf(first));
        EXPECT_EQ(gif.frames[1].pixels, PixelsOf(second));
    }
}
