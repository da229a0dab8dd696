// SPDX-License-Identifier: GPL-3.0-or-later
// What malloc keeps of the blocks FFmpeg's APNG encoder takes and frees for every frame.
#include "encoders/apng_encoder.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <QImage>
#include <QPainter>

using namespace runivo;

namespace {

// A freed block the heap keeps stays resident in the process: an export's memory grew by
// tens of mebibytes of them, in steps, where the heap could not give them back.
TEST(ApngEncoderMemory, TheHeapKeepsNoFrameTheEncoderFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator stands in for malloc's heap";
#endif
    constexpr int kFrames = 40;
    QImage tile(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            tile.setPixel(x, y, qRgb(8 * x, 8 * y, 100));
    for (const QSize size : {QSize(640, 480), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        const std::size_t frameBytes = static_cast<std::size_t>(size.width() * size.height() * 3);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        QImage page(size, QImage::Format_RGB32);
        std::size_t mostFree = 0;
        {
            std::unique_ptr<AnimationEncoder> encoder =
                MakeApngEncoder(EncoderSettings{size, false, false, 40}, fileno(file));
            for (int k = 0; k < kFrames; ++k) {
                page.fill(Qt::white);
                QPainter(&page).drawImage(k * 37 % size.width(), k * 23 % size.height(), tile);
                ASSERT_TRUE(encoder->addFrame(page, 40).ok());
                // The first frames' blocks are mapped whatever the settings.
                if (k >= 2)
                    mostFree = std::max(mostFree, mallinfo2().fordblks);
            }
            ASSERT_TRUE(encoder->finish().ok());
        }
        std::fclose(file);
        EXPECT_LT(mostFree, frameBytes) << "free bytes in the heap between frames";
    }
}

} // namespace
