// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <memory>
#include <QImage>
#include <QSize>

namespace runivo {

// The file formats an animation is written in.
enum class AnimationFormat { Gif, Webp, Apng, Webm, Mp4 };

// How an animation is made: the page's size and whether its white background becomes
// transparent, so that only the character covers what lies under the picture.
struct EncoderSettings {
    QSize size{800, 600};
    bool transparent = false;
    bool lossy = false; // WebP only: smaller files whose pixels are close, not equal
    int frameMs = 40;   // how long the frames last (the last may differ): a video's rate
};

// One file format of the animation, written to its file as the painted pages come, so that
// the memory an export takes does not grow with its length.
class AnimationEncoder {
  public:
    virtual ~AnimationEncoder() = default;

    // `page` has the settings' size (QImage::Format_RGB32, or Format_ARGB32_Premultiplied
    // when transparent) and shows for `durationMs` milliseconds after the pages before it.
    virtual Status addFrame(const QImage& page, int durationMs) = 0;
    // Writes the end of the file; nothing is added after it.
    virtual Status finish() = 0;
};

// Makes the format's encoder writing to the file `fd` (open for reading and writing, at its
// start, which the encoder may seek in): the one entry of the encoders' module.
using MakeEncoderFunction = Status (*)(AnimationFormat format, const EncoderSettings& settings,
                                       int fd, std::unique_ptr<AnimationEncoder>& encoder);

// What the module gives: its interface's version, which must be the programs' own, since
// the two are built together and share these types.
struct EncoderModule {
    int version;
    MakeEncoderFunction make;
};
inline constexpr int kEncoderModuleVersion = 1;

// The module's file, loaded when the first export starts, so that the media libraries it
// links (FFmpeg's, libwebp, libimagequant, giflib) cost a start of the programs nothing.
inline constexpr char kEncoderModuleName[] = "runivo-encoders.so";
// The C name of the module's function that returns its EncoderModule.
inline constexpr char kEncoderModuleEntry[] = "runivo_encoder_module";

} // namespace runivo
