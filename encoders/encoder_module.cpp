// SPDX-License-Identifier: GPL-3.0-or-later
// The encoders' module: what the programs load when an export starts.
#include "animation_encoder.h"
#include "apng_encoder.h"
#include "gif_animation_encoder.h"
#include "mp4_encoder.h"
#include "webm_encoder.h"
#include "webp_encoder.h"

namespace runivo {

namespace {

// `encoder` is set only when the format is known. An ok status does not yet mean the file could be
// opened: the APNG encoder keeps that failure and returns it from addFrame or finish.
Status MakeEncoder(AnimationFormat format, const EncoderSettings& settings, int fd,
                   std::unique_ptr<AnimationEncoder>& encoder) {
    switch (format) {
    case AnimationFormat::Gif:
        encoder = std::make_unique<GifAnimationEncoder>(settings, fd);
        return {};
    case AnimationFormat::Webp:
        encoder = std::make_unique<WebpEncoder>(settings, fd);
        return {};
    case AnimationFormat::Apng:
        encoder = MakeApngEncoder(settings, fd);
        return {};
    case AnimationFormat::Webm:
        encoder = MakeWebmEncoder(settings, fd);
        return {};
    case AnimationFormat::Mp4:
        encoder = MakeMp4Encoder(settings, fd);
        return {};
    }
    return ErrorStatus("この形式の書き出しはできません");
}

constexpr EncoderModule kModule{kEncoderModuleVersion, &MakeEncoder};

} // namespace

} // namespace runivo

// C linkage keeps the name unmangled, so it can be looked up by the text in kEncoderModuleEntry;
// the two must stay the same. Default visibility exports it even when the module is built with
// hidden symbols.
extern "C" __attribute__((visibility("default"))) const runivo::EncoderModule*
runivo_encoder_module() {
    return &runivo::kModule;
}
