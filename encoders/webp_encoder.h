// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"
#include "file_sink.h"

#include <cstdint>
#include <memory>
#include <string>

struct WebPConfig;

namespace runivo {

// An animated WebP, looping forever, each frame kept to the millisecond, written to the file
// as the pages come: its container is written here, each frame compressed by libwebp on
// its own, so that memory stays that of a few pages however long the animation.
//
// A frame stores only the rectangle that changed since the page before: drawn over what is
// shown with its unchanged pixels clear, so that they compress to almost nothing, or
// replacing the rectangle as it is, whichever is smaller; a page the same as the one before
// lengthens that one's frame. On a
// transparent page a frame is instead the rectangle of the page's visible pixels, and it is
// cleared away before the next is drawn (as the GIF export does). Lossless (every pixel as
// painted, alpha included) unless the settings ask for lossy; then each frame is kept lossy
// or lossless, whichever is smaller, so that a lossy file is never larger than a lossless
// one of the same pages.
class WebpEncoder final : public AnimationEncoder {
  public:
    WebpEncoder(const EncoderSettings& settings, int fd);
    ~WebpEncoder() override;
    WebpEncoder(const WebpEncoder&) = delete;
    WebpEncoder& operator=(const WebpEncoder&) = delete;

    Status addFrame(const QImage& page, int durationMs) override;
    Status finish() override;

  private:
    std::string smallest(const QImage& pixels, const QRect& source) const;
    // Writes a frame's chunk: its compressed pixels, place, blending and disposal flags and
    // time; `clearPixels` when some of its pixels are clear.
    Status writeFrame(std::string data, const QRect& rect, std::uint8_t flags, bool clearPixels,
                      int durationMs);

    EncoderSettings m_settings;
    FileSink m_sink;
    std::unique_ptr<WebPConfig> m_lossless; // null when libwebp refuses the settings
    std::unique_ptr<WebPConfig> m_lossy;    // null unless lossy
    QImage m_previous;                      // the page shown, of an opaque animation
    bool m_anyAlpha = false;
    std::int64_t m_lastFrame = 0; // where the last frame's chunk starts in the file
    int m_lastDurationMs = 0;     // and how long it lasts, which a repeated page lengthens
    bool m_finished = false;
};

} // namespace runivo
