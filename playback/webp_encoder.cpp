// SPDX-License-Identifier: GPL-3.0-or-later
#include "webp_encoder.h"

#include <cstring>
#include <limits>
#include <memory>
#include <webp/encode.h>
#include <webp/mux.h>

namespace runivo {

namespace {

// A lossless frame is compressed with a middling effort: the frames of an animation mostly
// change in a small rectangle, which libwebp finds by itself, so harder work saves little.
constexpr int kLosslessLevel = 2;
constexpr float kLossyQuality = 90.0f;

Status WebpFailure(const char* what) {
    return Status{StatusKind::Error, std::string("WebPファイルを作れません（") + what + "）"};
}

// The settings every frame is compressed with; null when libwebp refuses them.
std::unique_ptr<WebPConfig> ConfigFor(const EncoderSettings& settings) {
    auto config = std::make_unique<WebPConfig>();
    if (!WebPConfigInit(config.get()))
        return nullptr;
    if (settings.lossy) {
        config->quality = kLossyQuality;
    } else if (!WebPConfigLosslessPreset(config.get(), kLosslessLevel)) {
        return nullptr;
    }
    // The colour under a transparent pixel is kept as painted, so that a lossless file
    // gives back exactly the frame.
    config->exact = 1;
    return WebPValidateConfig(config.get()) != 0 ? std::move(config) : nullptr;
}

} // namespace

WebpEncoder::WebpEncoder(const EncoderSettings& settings)
    : m_settings(settings), m_config(ConfigFor(settings)) {
    m_settings.size = settings.size.expandedTo(QSize(1, 1));
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        return;
    options.anim_params.loop_count = 0; // forever
    options.anim_params.bgcolor = settings.transparent ? 0x00FFFFFFu : 0xFFFFFFFFu;
    m_encoder = WebPAnimEncoderNew(m_settings.size.width(), m_settings.size.height(), &options);
}

WebpEncoder::~WebpEncoder() {
    WebPAnimEncoderDelete(m_encoder);
}

Status WebpEncoder::addFrame(const QImage& page, int durationMs) {
    if (!m_encoder)
        return WebpFailure("libwebp");
    if (page.size() != m_settings.size)
        return Status{StatusKind::Error, "WebPのコマの大きさが画面と違います"};
    if (m_clockMs > std::numeric_limits<int>::max() - durationMs)
        return WebpFailure("長すぎます");
    if (!m_config)
        return WebpFailure("設定");
    // libwebp's own pixel layout is QImage's ARGB32: one 0xAARRGGBB word a pixel.
    const QImage argb = page.convertToFormat(QImage::Format_ARGB32);
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return WebpFailure("libwebp");
    picture.use_argb = 1;
    picture.width = argb.width();
    picture.height = argb.height();
    if (!WebPPictureAlloc(&picture))
        return WebpFailure("メモリが足りません");
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(picture.argb + static_cast<std::ptrdiff_t>(y) * picture.argb_stride,
                    argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * 4);
    const bool added =
        WebPAnimEncoderAdd(m_encoder, &picture, static_cast<int>(m_clockMs), m_config.get()) != 0;
    WebPPictureFree(&picture);
    if (!added)
        return WebpFailure(WebPAnimEncoderGetError(m_encoder));
    m_clockMs += durationMs;
    return {};
}

Status WebpEncoder::finish() {
    if (!m_encoder)
        return WebpFailure("libwebp");
    // The end of the last frame is told as a frame without a picture.
    if (!WebPAnimEncoderAdd(m_encoder, nullptr, static_cast<int>(m_clockMs), nullptr))
        return WebpFailure(WebPAnimEncoderGetError(m_encoder));
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(m_encoder, &data))
        return WebpFailure(WebPAnimEncoderGetError(m_encoder));
    m_bytes.assign(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    return {};
}

} // namespace runivo
