// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_animation_encoder.h"

namespace runivo {

// Passes pages to a GIF encoder whose callbacks write to the sink. The sink must be constructed
// first, since the encoder's constructor already appends the header.
GifAnimationEncoder::GifAnimationEncoder(const EncoderSettings& settings, int fd)
    : m_sink(fd), m_encoder(settings.size, settings.transparent,
                            GifOutput{[this](std::string_view bytes) { m_sink.append(bytes); },
                                      [this](std::int64_t offset, std::string_view bytes) {
                                          m_sink.patch(offset, bytes);
                                      }}) {}

Status GifAnimationEncoder::addFrame(const QImage& page, int durationMs) {
    // Adding 5 rounds to the nearest hundredth: 14 ms gives 1, 15 ms gives 2.
    if (Status added = m_encoder.addFrame(page, (durationMs + 5) / 10); !added.ok())
        return added;
    // The callbacks return nothing, so a failed write is picked up here.
    return m_sink.status();
}

Status GifAnimationEncoder::finish() {
    if (Status finished = m_encoder.finish(); !finished.ok())
        return finished;
    return m_sink.flush();
}

} // namespace runivo
