// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace runivo {

// Which of FFmpeg's encoders and muxers make a format, and how they are set.
struct VideoFormat {
    std::string name;        // as the user reads it in a message: "WebM"
    std::string muxer;       // FFmpeg's short name of the container: "webm"
    std::string codec;       // the encoder's name: "libvpx-vp9"
    std::string pixelFormat; // the encoder's pixel format: "yuv420p"
    std::vector<std::pair<std::string, std::string>> codecOptions;
    std::vector<std::pair<std::string, std::string>> muxerOptions;
    bool evenSize = false; // the encoder takes only even sides: the page is padded with white
    // The muxer's option for the last frame's time, for a muxer that takes it from there.
    std::string lastDurationOption;
};

// An animation or video made with FFmpeg's libraries, written to the file `fd` as the frames
// are encoded. Each frame starts
// when the frames before it have lasted their time, in milliseconds, and the last one is
// held for its own.
class FfmpegEncoder final : public AnimationEncoder {
  public:
    FfmpegEncoder(const EncoderSettings& settings, VideoFormat format, int fd);
    ~FfmpegEncoder() override;
    FfmpegEncoder(const FfmpegEncoder&) = delete;
    FfmpegEncoder& operator=(const FfmpegEncoder&) = delete;

    Status addFrame(const QImage& page, int durationMs) override;
    Status finish() override;

  private:
    struct Libraries;
    Status failure(int error, const char* step);
    Status open();
    // Points the frame at a buffer of the pool that no encoder holds: FFmpeg's error or 0.
    int takeFrame();
    Status writePackets();

    EncoderSettings m_settings;
    VideoFormat m_format;
    int m_fd;
    int m_lastDurationMs = 0;
    std::unique_ptr<Libraries> m_libraries;
    Status m_opened;
};

} // namespace runivo
