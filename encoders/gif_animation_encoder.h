// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"
#include "file_sink.h"
#include "gif_encoder.h"

namespace runivo {

// The animated GIF of the pages, written to the file as they come. A GIF counts its delays
// in hundredths of a second: each page's time is taken to the nearest one.
class GifAnimationEncoder final : public AnimationEncoder {
  public:
    GifAnimationEncoder(const EncoderSettings& settings, int fd);

    Status addFrame(const QImage& page, int durationMs) override;
    Status finish() override;

  private:
    FileSink m_sink;
    GifEncoder m_encoder;
};

} // namespace runivo
