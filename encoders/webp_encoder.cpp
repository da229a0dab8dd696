// SPDX-License-Identifier: GPL-3.0-or-later
#include "webp_encoder.h"

#include "page_rects.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <webp/encode.h>

namespace runivo {

namespace {

// A lossless frame is compressed with a middling effort: the frames of an animation mostly
// change in a small rectangle, so harder work saves little.
constexpr int kLosslessLevel = 2;
constexpr float kLossyQuality = 90.0f;

// The container's fields.
constexpr std::uint8_t kAlphaFlag = 0x10;
constexpr std::uint8_t kAnimationFlag = 0x02;
constexpr std::int64_t kFlagsOffset = 20; // in the VP8X chunk, after the RIFF header
constexpr std::uint8_t kDisposeToBackground = 0x01;
constexpr std::uint8_t kDoNotBlend = 0x02;
constexpr int kLongestDuration = 0xFFFFFF;
constexpr std::int64_t kLongestFile = 0xFFFFFFFFll;
constexpr std::int64_t kDurationOffset = 20; // in an ANMF chunk, after its place and size

Status WebpFailure(const char* what) {
    return Status{StatusKind::Error, std::string("WebPファイルを作れません（") + what + "）"};
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::string ChunkHeader(const char* fourcc, std::uint32_t size) {
    std::string header(fourcc, 4);
    PutLittleEndian(header, size, 4);
    return header;
}

// The settings every frame is compressed with; null when libwebp refuses them.
std::unique_ptr<WebPConfig> ConfigFor(bool lossy) {
    auto config = std::make_unique<WebPConfig>();
    if (!WebPConfigInit(config.get()))
        return nullptr;
    if (lossy) {
        config->quality = kLossyQuality;
    } else if (!WebPConfigLosslessPreset(config.get(), kLosslessLevel)) {
        return nullptr;
    }
    // The colour under a transparent pixel is kept as painted, so that a lossless file
    // gives back exactly the frame.
    config->exact = 1;
    return WebPValidateConfig(config.get()) != 0 ? std::move(config) : nullptr;
}

// The rectangle of the ARGB picture compressed as a still WebP, without its file header
// and its VP8X chunk: the ALPH, VP8 or VP8L chunks a frame of the animation holds. Empty
// when libwebp fails.
std::string Compress(const QImage& argb, const QRect& rect, const WebPConfig& config) {
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return {};
    picture.use_argb = 1;
    picture.width = rect.width();
    picture.height = rect.height();
    if (!WebPPictureAlloc(&picture))
        return {};
    // libwebp's own pixel layout is QImage's ARGB32: one 0xAARRGGBB word a pixel.
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(picture.argb + static_cast<std::ptrdiff_t>(y) * picture.argb_stride,
                    argb.constScanLine(rect.top() + y) + rect.left() * 4,
                    static_cast<std::size_t>(rect.width()) * 4);
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    std::string chunks;
    constexpr std::size_t kFileHeader = 12;
    for (std::size_t at = kFileHeader; encoded && at + 8 <= writer.size;) {
        const std::uint8_t* chunk = writer.mem + at;
        const std::size_t size = std::size_t(chunk[4]) | std::size_t(chunk[5]) << 8 |
                                 std::size_t(chunk[6]) << 16 | std::size_t(chunk[7]) << 24;
        const std::size_t whole = std::min(writer.size - at, 8 + size + (size & 1));
        if (std::memcmp(chunk, "VP8X", 4) != 0)
            chunks.append(reinterpret_cast<const char*>(chunk), whole);
        at += whole;
    }
    WebPMemoryWriterClear(&writer);
    return chunks;
}

// The rectangle widened to even offsets, which is all a frame's place can hold.
QRect EvenPlace(const QRect& rect) {
    return QRect(QPoint(rect.left() & ~1, rect.top() & ~1), rect.bottomRight());
}

} // namespace

WebpEncoder::WebpEncoder(const EncoderSettings& settings, int fd)
    : m_settings(settings), m_sink(fd), m_lossless(ConfigFor(false)),
      m_lossy(settings.lossy ? ConfigFor(true) : nullptr) {
    m_settings.size = settings.size.expandedTo(QSize(1, 1));
    // The file's length and flags are filled in at the end.
    std::string header = ChunkHeader("RIFF", 0) + "WEBP" + ChunkHeader("VP8X", 10);
    PutLittleEndian(header, kAnimationFlag, 4);
    PutLittleEndian(header, static_cast<std::uint32_t>(m_settings.size.width() - 1), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(m_settings.size.height() - 1), 3);
    header += ChunkHeader("ANIM", 6);
    // The background, in blue, green, red and alpha order; a loop count of 0 is forever.
    PutLittleEndian(header, settings.transparent ? 0x00FFFFFFu : 0xFFFFFFFFu, 4);
    PutLittleEndian(header, 0, 2);
    m_sink.append(header);
}

WebpEncoder::~WebpEncoder() = default;

Status WebpEncoder::addFrame(const QImage& page, int durationMs) {
    if (!m_lossless || (m_settings.lossy && !m_lossy))
        return WebpFailure("設定");
    if (m_finished)
        return WebpFailure("もう閉じています");
    if (page.size() != m_settings.size)
        return Status{StatusKind::Error, "WebPのコマの大きさが画面と違います"};
    QImage frame = page.convertToFormat(QImage::Format_ARGB32);
    if (m_settings.transparent) {
        // Its rectangle replaces what was there, and is cleared before the next frame.
        const QRect visible = VisibleRect(frame, 1);
        const QRect rect = EvenPlace(visible.isEmpty() ? QRect(0, 0, 1, 1) : visible);
        return writeFrame(smallest(frame, rect), rect, kDoNotBlend | kDisposeToBackground, true,
                          durationMs);
    }
    if (m_previous.isNull()) {
        const Status written =
            writeFrame(smallest(frame, frame.rect()), frame.rect(), kDoNotBlend, false, durationMs);
        m_previous = std::move(frame);
        return written;
    }
    const QRect changed = ChangedRect(m_previous, frame);
    if (changed.isEmpty() && m_lastDurationMs + durationMs <= kLongestDuration) {
        // The same page again: the frame shown lasts longer.
        m_lastDurationMs += durationMs;
        std::string field;
        PutLittleEndian(field, static_cast<std::uint32_t>(m_lastDurationMs), 3);
        return m_sink.patch(m_lastFrame + kDurationOffset, field);
    }
    const QRect rect = EvenPlace(changed.isEmpty() ? QRect(0, 0, 1, 1) : changed);
    // Drawn over the page with what did not change left clear, or replacing the rectangle
    // as it is: whichever is smaller.
    QImage update = frame.copy(rect);
    for (int y = 0; y < rect.height(); ++y) {
        const auto* before =
            reinterpret_cast<const QRgb*>(m_previous.constScanLine(rect.top() + y)) + rect.left();
        auto* row = reinterpret_cast<QRgb*>(update.scanLine(y));
        for (int x = 0; x < rect.width(); ++x)
            if (row[x] == before[x])
                row[x] = 0;
    }
    std::string blended = smallest(update, update.rect());
    std::string replacing = smallest(frame, rect);
    m_previous = std::move(frame);
    if (!replacing.empty() && (blended.empty() || replacing.size() < blended.size()))
        return writeFrame(std::move(replacing), rect, kDoNotBlend, false, durationMs);
    return writeFrame(std::move(blended), rect, 0, true, durationMs);
}

// The `source` rectangle of `pixels` compressed lossless, or lossy when asked and smaller
// (lossy compression of flat colour is often the larger); empty when libwebp fails.
std::string WebpEncoder::smallest(const QImage& pixels, const QRect& source) const {
    std::string data = Compress(pixels, source, *m_lossless);
    if (m_lossy) {
        std::string lossy = Compress(pixels, source, *m_lossy);
        if (!lossy.empty() && (data.empty() || lossy.size() < data.size()))
            data = std::move(lossy);
    }
    return data;
}

Status WebpEncoder::writeFrame(std::string data, const QRect& rect, std::uint8_t flags,
                               bool clearPixels, int durationMs) {
    if (data.empty())
        return WebpFailure("libwebp");
    // A RIFF file counts its length in 32 bits.
    if (m_sink.size() + static_cast<std::int64_t>(data.size()) + 32 > kLongestFile)
        return WebpFailure("4 GiB を超えます");
    m_anyAlpha = m_anyAlpha || clearPixels;
    const std::uint32_t size = static_cast<std::uint32_t>(16 + data.size());
    m_lastFrame = m_sink.size();
    m_lastDurationMs = std::clamp(durationMs, 0, kLongestDuration);
    std::string header = ChunkHeader("ANMF", size);
    PutLittleEndian(header, static_cast<std::uint32_t>(rect.left() / 2), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(rect.top() / 2), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(rect.width() - 1), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(rect.height() - 1), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(m_lastDurationMs), 3);
    header.push_back(static_cast<char>(flags));
    m_sink.append(header);
    m_sink.append(data);
    if (size % 2 != 0)
        m_sink.append(std::string_view("\0", 1));
    return m_sink.status();
}

Status WebpEncoder::finish() {
    if (m_finished)
        return m_sink.status();
    m_finished = true;
    std::string length;
    PutLittleEndian(length, static_cast<std::uint32_t>(m_sink.size() - 8), 4);
    if (Status patched = m_sink.patch(4, length); !patched.ok())
        return patched;
    if (m_anyAlpha) {
        const char flags = static_cast<char>(kAnimationFlag | kAlphaFlag);
        return m_sink.patch(kFlagsOffset, std::string_view(&flags, 1));
    }
    return m_sink.flush();
}

} // namespace runivo
