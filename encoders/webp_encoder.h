// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"
#include "webp_container.h"
#include "webp_segment.h"

#include <cstddef>
#include <memory>
#include <optional>

struct WebPConfig;

namespace runivo {

// About how many compressed bytes of frames a segment of an animated WebP holds in memory
// before they are written.
inline constexpr std::size_t kWebpSegmentBytes = 512u << 10;

// An animated WebP, looping forever, each frame kept to the millisecond, written to the file
// as the pages come. libwebp's animation encoder does the work (each frame's rectangle,
// blending, disposal, compression, a repeated page lengthening the frame shown), but it
// holds the whole animation until its end: so the pages go to it in segments of about
// `segmentBytes` of compressed frames, each written when it ends.
//
// A segment after the first begins with the page before it, which it does not write, so
// that its first frame is again only what changed; where the encoder chose to clear that
// page before the next, the frame that showed it is made to clear the same.
//
// Lossless (every pixel as painted, alpha included) unless the settings ask for lossy; then
// each frame is lossy or lossless, whichever the encoder finds smaller, and each segment is
// also compressed lossless and kept so where that is smaller, since a lossy frame can make
// the frames after it larger: a lossy file is never larger than a lossless one.
class WebpEncoder final : public AnimationEncoder {
  public:
    WebpEncoder(const EncoderSettings& settings, int fd,
                std::size_t segmentBytes = kWebpSegmentBytes);
    ~WebpEncoder() override;
    WebpEncoder(const WebpEncoder&) = delete;
    WebpEncoder& operator=(const WebpEncoder&) = delete;

    Status addFrame(const QImage& page, int durationMs) override;
    Status finish() override;

  private:
    Status startSegment();
    Status endSegment();
    // Each frame out of the segment, in order.
    Status take(const WebpFrame& frame);
    Status join(const WebpFrame& primer, const WebpFrame& first);
    Status lengthenHeld(int ms);

    EncoderSettings m_settings;
    std::unique_ptr<WebPConfig> m_lossless; // null when libwebp refuses the settings
    std::unique_ptr<WebPConfig> m_lossy;    // null unless lossy
    std::unique_ptr<WebPConfig> m_primerConfig;
    WebpContainer m_container;
    std::size_t m_segmentBytes;
    double m_bytesPerChanged = 1; // compressed bytes per byte of changed pixels, so far
    std::unique_ptr<WebpSegment> m_segment;
    std::unique_ptr<WebpSegment> m_losslessSegment; // beside a lossy one, in case it is smaller
    int m_segmentMs = 0;
    int m_segmentFrames = 0;
    double m_changedBytes = 0; // of the segment's pages against those before
    QImage m_page;             // the last page given
    QImage m_primer;           // the page the segment began with, or null
    std::optional<WebpFrame> m_primerFrame;
    int m_taken = 0;
    // The last frame taken out, written once the next frame or the end decides its disposal.
    std::optional<WebpFrame> m_held;
    bool m_finished = false;
};

} // namespace runivo
