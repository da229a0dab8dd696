// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gif_lib.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace runivo::test {

// A pixel that shows what lies under the picture, as browsers start a GIF's canvas and
// clear a frame disposed to the background; no 0xRRGGBB colour has these bits.
inline constexpr std::uint32_t kShowsThrough = 0xFF000000u;

// A rectangle of pixels in a decoded frame.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

// A GIF file as a viewer plays it, read with giflib: each frame drawn over what the ones
// before left (their disposal applied), with its delay in hundredths of a second.
struct DecodedGif {
    struct Frame {
        int delay = 0;
        std::vector<std::uint32_t> pixels; // 0xRRGGBB or kShowsThrough, row by row
        int colours = 0;                   // entries of the colour map the frame is drawn with
        int transparentIndex = -1;         // the index that shows through, -1 for none
    };

    std::string error; // empty when the file was read
    int width = 0;
    int height = 0;
    bool loopsForever = false; // a NETSCAPE2.0 block with loop count 0
    std::vector<Frame> frames;

    std::uint32_t pixel(std::size_t frame, int x, int y) const {
        return frames[frame].pixels[static_cast<std::size_t>(y * width + x)];
    }

    int totalDelay() const {
        int total = 0;
        for (const Frame& f : frames)
            total += f.delay;
        return total;
    }

    // The smallest box holding every pixel of `colour` in the frame, if any has it.
    std::optional<PixelBox> find(std::size_t frame, std::uint32_t colour) const {
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixel(frame, x, y) == colour) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0)
            return std::nullopt;
        return PixelBox{left, top, right - left + 1, bottom - top + 1};
    }
};

namespace detail {

inline bool IsLoopForever(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
            data.Bytes[0] == 1)
            return data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
    return false;
}

struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
};

inline int Read(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t n =
        std::min(static_cast<std::size_t>(length), reader->bytes.size() - reader->at);
    std::memcpy(buffer, reader->bytes.data() + reader->at, n);
    reader->at += n;
    return static_cast<int>(n);
}

} // namespace detail

// Decodes a GIF held in memory.
inline DecodedGif DecodeGif(const std::string& bytes) {
    DecodedGif out;
    int error = D_GIF_SUCCEEDED;
    detail::Reader reader{bytes};
    GifFileType* gif = DGifOpen(&reader, &detail::Read, &error);
    if (!gif) {
        out.error = GifErrorString(error);
        return out;
    }
    if (DGifSlurp(gif) == GIF_ERROR) {
        out.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, nullptr);
        return out;
    }
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(out.width * out.height),
                                      kShowsThrough);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        if (i == 0)
            out.loopsForever = detail::IsLoopForever(image);
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        const GifImageDesc& d = image.ImageDesc;
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        const std::vector<std::uint32_t> before = canvas;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                const int cx = d.Left + x, cy = d.Top + y;
                if (index == control.TransparentColor || !map || index >= map->ColorCount ||
                    cx >= out.width || cy >= out.height)
                    continue;
                const GifColorType c = map->Colors[index];
                canvas[static_cast<std::size_t>(cy * out.width + cx)] =
                    std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
            }
        out.frames.push_back(
            {control.DelayTime, canvas, map ? map->ColorCount : 0, control.TransparentColor});
        if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        } else if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = d.Top; y < d.Top + d.Height && y < out.height; ++y)
                for (int x = d.Left; x < d.Left + d.Width && x < out.width; ++x)
                    canvas[static_cast<std::size_t>(y * out.width + x)] = kShowsThrough;
        }
    }
    DGifCloseFile(gif, nullptr);
    return out;
}

inline DecodedGif DecodeGifFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        DecodedGif missing;
        missing.error = "cannot open " + path;
        return missing;
    }
    return DecodeGif(std::string(std::istreambuf_iterator<char>(in), {}));
}

} // namespace runivo::test
