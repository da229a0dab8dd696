// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <functional>
#include <memory>
#include <QImage>
#include <QRect>
#include <string>
#include <webp/encode.h>
#include <webp/mux_types.h>

struct WebPAnimEncoder;
struct WebPConfig;

namespace runivo {

// The longest a frame of an animated WebP can last.
inline constexpr int kLongestWebpFrameMs = 0xFFFFFF;

// One frame of an animated WebP as its ANMF chunk holds it: where it goes on the canvas,
// how long it shows, how it is drawn and cleared, and its compressed pixels.
struct WebpFrame {
    QRect rect;
    int durationMs = 0;
    bool blend = false;               // drawn over what is shown, else replacing it
    bool disposeToBackground = false; // its rectangle cleared before the next frame
    bool hasAlpha = false;
    std::string bitstream; // the ALPH, VP8 or VP8L chunks, headers included
};

// A run of pages compressed by libwebp's animation encoder, which chooses each frame's
// rectangle, blending, disposal and compression and lengthens a frame for a repeated page.
// The encoder holds every compressed frame until the end, so an export feeds it in
// segments and takes each one's frames out with libwebp's demuxer.
class WebpSegment {
  public:
    // `mixed`: each frame lossy or lossless, whichever the encoder finds smaller.
    WebpSegment(QSize canvas, const WebPConfig& config, bool mixed);
    ~WebpSegment();
    WebpSegment(const WebpSegment&) = delete;
    WebpSegment& operator=(const WebpSegment&) = delete;

    // `argb` (QImage::Format_ARGB32, the canvas's size) shows from `timestampMs`, counted from
    // the segment's start, until the next page's; `config` overrides the segment's own.
    Status add(const QImage& argb, int timestampMs, const WebPConfig* config = nullptr);
    // Ends the segment at `endMs`; `bytes` is then its size as a file.
    Status assemble(int endMs);
    std::size_t bytes() const;
    // Hands over the assembled segment's frames in order, stopping at the first failure.
    Status frames(const std::function<Status(const WebpFrame&)>& each) const;

  private:
    struct Deleter {
        void operator()(WebPAnimEncoder* encoder) const;
    };
    std::unique_ptr<WebPAnimEncoder, Deleter> m_encoder;
    std::unique_ptr<WebPConfig> m_config;
    WebPData m_file{};
    bool m_assembled = false;
    int m_endMs = 0;
};

// A failure of libwebp's, in the export's words.
Status WebpFailure(const std::string& what);

// A picture of libwebp's that views `argb` (QImage's ARGB32, which is libwebp's own layout:
// one 0xAARRGGBB word a pixel) without copying it; false when libwebp refuses.
bool ViewOfPage(const QImage& argb, WebPPicture& picture);

} // namespace runivo
