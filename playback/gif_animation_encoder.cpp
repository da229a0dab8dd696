// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_animation_encoder.h"

#include "gif_export.h"

#include <algorithm>

namespace runivo {

namespace {
// Gathers the program's frames into GIF frames, holding each page back until its delay is known.
// addFrame() writes the pending page when the next group starts, and finish() writes the last one
// before closing the encoder, so it has to follow the last addFrame().
constexpr int kShortestLastDelay = 2;
} // namespace

GifAnimationEncoder::GifAnimationEncoder(const EncoderSettings& settings)
    : m_encoder(settings.size, settings.transparent) {}

Status GifAnimationEncoder::addPending(int delay) {
    return m_encoder.addFrame(m_pending, delay);
}

Status GifAnimationEncoder::addFrame(const QImage& page, int durationMs) {
    if (m_frames == 0)
        m_frameTiming = durationMs;
    Status status;
    // At 15 ms the group is 2: frames 0, 2 and 4 start a GIF frame, 1 and 3 only lengthen it.
    if (m_frames % GifFrameGroup(m_frameTiming) == 0) {
        // A GIF frame's delay is known once the next one starts.
        if (m_frames > 0)
            status =
                addPending(GifFrameDelay(m_pendingFirst, m_frames - m_pendingFirst, m_frameTiming));
        m_pending = page;
        m_pendingFirst = m_frames;
    }
    ++m_frames;
    return status;
}

Status GifAnimationEncoder::finish() {
    if (m_frames > 0) {
        const int delay = GifFrameDelay(m_pendingFirst, m_frames - m_pendingFirst, m_frameTiming);
        // The last group may be incomplete: at 10 ms a single frame left over gets a delay of 1,
        // raised here to 2.
        if (const Status status = addPending(std::max(kShortestLastDelay, delay)); !status.ok())
            return status;
    }
    return m_encoder.finish();
}

} // namespace runivo
