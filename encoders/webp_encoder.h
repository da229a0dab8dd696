// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"
#include "file_sink.h"

#include <memory>
#include <string>

struct WebPConfig;

namespace runivo {

// An animated WebP, looping forever, each frame kept to the millisecond, written to the file
// as the pages come: its container is written here, each frame compressed by libwebp on
// its own, so that memory stays that of a few pages however long the animation.
//
// A frame stores only the rectangle that changed since the page before, its unchanged
// pixels clear so that they compress to almost nothing, drawn over what is shown. On a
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
    Status writeFrame(const QImage& frame, const QRect& rect, bool clearAfter, int durationMs);

    EncoderSettings m_settings;
    FileSink m_sink;
    std::unique_ptr<WebPConfig> m_lossless; // null when libwebp refuses the settings
    std::unique_ptr<WebPConfig> m_lossy;    // null unless lossy
    QImage m_previous;                      // the page shown, of an opaque animation
    bool m_anyAlpha = false;
    bool m_finished = false;
};

} // namespace runivo
