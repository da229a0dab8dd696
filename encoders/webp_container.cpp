// SPDX-License-Identifier: GPL-3.0-or-later
#include "webp_container.h"

#include <algorithm>
#include <cstdint>

namespace runivo {

namespace {

// Writes an animated WebP front to back through one sink: the constructor puts down the file
// header, each frame becomes one ANMF chunk, and finishing goes back to patch what was unknown at
// the start. Whether a frame had alpha is gathered along the way and decides the flags patched
// last. So finishing has to come once, after the last frame.
constexpr std::uint8_t kAlphaFlag = 0x10;
constexpr std::uint8_t kAnimationFlag = 0x02;
// 12 bytes of RIFF header and 8 of the chunk's own name and size come first.
constexpr std::int64_t kFlagsOffset = 20; // in the VP8X chunk, after the RIFF header
constexpr std::uint8_t kDisposeToBackground = 0x01;
constexpr std::uint8_t kDoNotBlend = 0x02;
constexpr std::int64_t kLongestFile = 0xFFFFFFFFll;

// Bytes above the count asked for are dropped: 0x010203 in 2 bytes gives 03 02, so 3-byte fields
// need values below 1 << 24.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::string ChunkHeader(const char* fourcc, std::uint32_t size) {
    std::string header(fourcc, 4);
    PutLittleEndian(header, size, 4);
    return header;
}

} // namespace

WebpContainer::WebpContainer(int fd, QSize canvas, std::uint32_t background) : m_sink(fd) {
    // The RIFF length stays 0 until finish() patches it. VP8X's 10 bytes are 4 of flags and 3 for
    // each side.
    std::string header = ChunkHeader("RIFF", 0) + "WEBP" + ChunkHeader("VP8X", 10);
    PutLittleEndian(header, kAnimationFlag, 4);
    // Sides are stored less one, so the canvas must be at least 1 by 1: a width of 0 would wrap to
    // 0xFFFFFF.
    PutLittleEndian(header, static_cast<std::uint32_t>(canvas.width() - 1), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(canvas.height() - 1), 3);
    header += ChunkHeader("ANIM", 6);
    // The background in blue, green, red and alpha order, which is 0xAARRGGBB stored little
    // end first; a loop count of 0 is forever.
    PutLittleEndian(header, background, 4);
    PutLittleEndian(header, 0, 2);
    m_sink.append(header);
}

// Checks the length before appending anything, so a refused frame leaves no partial chunk. The 32
// spare bytes cover the 8 of chunk header, 16 of frame fields and 1 of padding.
Status WebpContainer::write(const WebpFrame& frame) {
    // A RIFF file counts its length in 32 bits.
    if (m_sink.size() + static_cast<std::int64_t>(frame.bitstream.size()) + 32 > kLongestFile)
        return WebpFailure("4 GiB を超えます");
    m_anyAlpha = m_anyAlpha || frame.hasAlpha;
    // Five 3-byte fields and one byte of flags make the 16.
    const auto size = static_cast<std::uint32_t>(16 + frame.bitstream.size());
    std::string header = ChunkHeader("ANMF", size);
    // A frame's place is kept in units of two pixels.
    PutLittleEndian(header, static_cast<std::uint32_t>(frame.rect.left() / 2), 3);
    // An odd offset would be rounded down: 7 is stored as 3 and read back as 6. The rectangle must
    // come with even ones.
    PutLittleEndian(header, static_cast<std::uint32_t>(frame.rect.top() / 2), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(frame.rect.width() - 1), 3);
    PutLittleEndian(header, static_cast<std::uint32_t>(frame.rect.height() - 1), 3);
    PutLittleEndian(
        header, static_cast<std::uint32_t>(std::clamp(frame.durationMs, 0, kLongestWebpFrameMs)),
        3);
    header.push_back(static_cast<char>((frame.blend ? 0 : kDoNotBlend) |
                                       (frame.disposeToBackground ? kDisposeToBackground : 0)));
    m_sink.append(header);
    m_sink.append(frame.bitstream);
    // RIFF chunks start at even offsets, and the padding is not counted in the size: 101 bytes of
    // pixels give a size of 117 and one zero byte after them.
    if (size % 2 != 0)
        m_sink.append(std::string_view("\0", 1));
    return m_sink.status();
}

Status WebpContainer::finish() {
    std::string length;
    // The RIFF length leaves out its own 4 bytes and the 4 of the name before it.
    PutLittleEndian(length, static_cast<std::uint32_t>(m_sink.size() - 8), 4);
    if (Status patched = m_sink.patch(4, length); !patched.ok())
        return patched;
    if (m_anyAlpha) {
        const char flags = static_cast<char>(kAnimationFlag | kAlphaFlag);
        // Replaces just the lowest byte of the flags, so the animation bit has to be written again
        // with the alpha one.
        return m_sink.patch(kFlagsOffset, std::string_view(&flags, 1));
    }
    return m_sink.flush();
}

} // namespace runivo
