// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"
#include "gif_encoder.h"

namespace runivo {

// The animated GIF of the program's frames: at a frame timing under 20 ms one GIF frame
// shows each GifFrameGroup of them (the first of the group's pages), with the delays that
// GifFrameDelay spreads over them; the last GIF frame lasts at least two hundredths, since
// browsers play a shorter one as ten.
class GifAnimationEncoder final : public AnimationEncoder {
  public:
    explicit GifAnimationEncoder(const EncoderSettings& settings);

    Status addFrame(const QImage& page, int durationMs) override;
    Status finish() override;
    const std::string& bytes() const override { return m_encoder.bytes(); }

  private:
    Status addPending(int delay);

    GifEncoder m_encoder;
    QImage m_pending; // the page of the GIF frame whose delay is not known yet
    int m_pendingFirst = 0;
    int m_frames = 0;      // the program's frames given so far
    int m_frameTiming = 0; // of the first frame: the program's frames all last as long
};

} // namespace runivo
