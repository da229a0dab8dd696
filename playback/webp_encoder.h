// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"

#include <memory>

struct WebPAnimEncoder;
struct WebPConfig;

namespace runivo {

// An animated WebP made with libwebp's animation encoder, looping forever, each frame kept
// to the millisecond. Lossless (every pixel as painted, alpha included) unless the settings
// ask for lossy; libwebp stores of each frame only the part that changed.
class WebpEncoder final : public AnimationEncoder {
  public:
    explicit WebpEncoder(const EncoderSettings& settings);
    ~WebpEncoder() override;
    WebpEncoder(const WebpEncoder&) = delete;
    WebpEncoder& operator=(const WebpEncoder&) = delete;

    Status addFrame(const QImage& page, int durationMs) override;
    Status finish() override;
    const std::string& bytes() const override { return m_bytes; }

  private:
    EncoderSettings m_settings;
    std::unique_ptr<WebPConfig> m_config; // null when libwebp refuses the settings
    WebPAnimEncoder* m_encoder = nullptr;
    long long m_clockMs = 0; // when the next frame starts
    std::string m_bytes;
};

} // namespace runivo
