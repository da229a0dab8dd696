// SPDX-License-Identifier: GPL-3.0-or-later
#include "apng_encoder.h"

#include "ffmpeg_encoder.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runivo {

namespace {

// FFmpeg's APNG encoder takes two blocks of about a frame's size (the frame's difference
// from the one before, and the stream it tries) and frees them again, for every frame.
// glibc's malloc maps such a block of its own until the first is freed; then it raises its
// threshold to the block's size and keeps the blocks in its heap, where the smaller ones
// that live on between them keep it from shrinking: at 320 x 240 the export held 12 MiB
// more after a hundred frames, at 640 x 480 over 40 MiB more after two hundred. Holding
// the threshold, and the heap's trim, at the values glibc starts with maps and unmaps each
// of those blocks, so that the memory stays what the first frames take.
void MapFrameSizedBlocks() {
#if defined(__GLIBC__)
    constexpr int kGlibcStartingThreshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kGlibcStartingThreshold);
    mallopt(M_TRIM_THRESHOLD, kGlibcStartingThreshold);
#endif
}

} // namespace

std::unique_ptr<AnimationEncoder> MakeApngEncoder(const EncoderSettings& settings, int fd) {
    MapFrameSizedBlocks();
    // Each row predicted the way that suits it best: the pages are flat colour, where that
    // pays most. "plays" 0 loops forever.
    return std::make_unique<FfmpegEncoder>(
        settings,
        VideoFormat{.name = "APNG",
                    .muxer = "apng",
                    .codec = "apng",
                    .pixelFormat = settings.transparent ? "rgba" : "rgb24",
                    .codecOptions = {{"pred", "mixed"}},
                    .muxerOptions = {{"plays", "0"}},
                    // Else the last frame lasts as long as the one before it.
                    .lastDurationOption = "final_delay"},
        fd);
}

} // namespace runivo
