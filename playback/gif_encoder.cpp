// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_encoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gif_lib.h>
#include <unordered_map>
#include <vector>

namespace runivo {

namespace {

constexpr int kMaxColours = 256;
constexpr unsigned char kLoopForever[] = {1, 0, 0}; // sub-block 1, loop count 0 (little-endian)
constexpr char kLoopApplication[] = "NETSCAPE2.0";

// A pixel of a transparent frame that is less than half opaque shows what lies under it.
constexpr int kOpaqueFrom = 128;
// Its key in the colour look-up: no opaque colour has any of the alpha bits.
constexpr QRgb kTransparentKey = 0xFF000000u;

struct Palette {
    std::array<GifColorType, kMaxColours> colours{};
    int size = 0;
    int transparent = NO_TRANSPARENT_COLOR; // the index that shows through, if any
};

QRgb ColourKey(QRgb pixel, bool transparent) {
    return transparent && qAlpha(pixel) < kOpaqueFrom ? kTransparentKey : pixel & RGB_MASK;
}

// The rectangle's own colours and each pixel's index, or false when it has more than 256.
bool ExactPalette(const QImage& frame, const QRect& rect, bool transparent, Palette& palette,
                  std::vector<GifByteType>& indexes) {
    std::unordered_map<QRgb, GifByteType> known;
    known.reserve(2 * kMaxColours);
    QRgb last = 0;
    GifByteType lastIndex = 0;
    bool haveLast = false;
    auto out = indexes.begin();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb colour = ColourKey(row[x], transparent);
            // Pages are mostly runs of one colour: spare the look-up for them.
            if (!haveLast || colour != last) {
                const auto found = known.find(colour);
                if (found != known.end()) {
                    lastIndex = found->second;
                } else {
                    if (palette.size == kMaxColours)
                        return false;
                    lastIndex = static_cast<GifByteType>(palette.size);
                    if (colour == kTransparentKey)
                        palette.transparent = palette.size;
                    palette.colours[static_cast<std::size_t>(palette.size++)] = {
                        static_cast<GifByteType>(qRed(colour)),
                        static_cast<GifByteType>(qGreen(colour)),
                        static_cast<GifByteType>(qBlue(colour))};
                    known.emplace(colour, lastIndex);
                }
                last = colour;
                haveLast = true;
            }
            *out++ = lastIndex;
        }
    }
    return true;
}

// giflib's median cut to at most 256 colours (255 and the transparent one in a transparent
// frame); false when it runs out of memory.
bool QuantizedPalette(const QImage& frame, const QRect& rect, bool transparent, Palette& palette,
                      std::vector<GifByteType>& indexes) {
    // Only the opaque pixels are quantized, in a row of their own.
    std::vector<GifByteType> red, green, blue;
    std::vector<bool> opaque;
    opaque.reserve(indexes.size());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            opaque.push_back(ColourKey(row[x], transparent) != kTransparentKey);
            if (!opaque.back())
                continue;
            red.push_back(static_cast<GifByteType>(qRed(row[x])));
            green.push_back(static_cast<GifByteType>(qGreen(row[x])));
            blue.push_back(static_cast<GifByteType>(qBlue(row[x])));
        }
    }
    const bool anyTransparent = red.size() < indexes.size();
    int size = anyTransparent ? kMaxColours - 1 : kMaxColours;
    std::vector<GifByteType> opaqueIndexes(red.size());
    if (!red.empty() &&
        GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &size, red.data(), green.data(),
                          blue.data(), opaqueIndexes.data(), palette.colours.data()) == GIF_ERROR)
        return false;
    palette.size = red.empty() ? 0 : size;
    if (anyTransparent)
        palette.transparent = palette.size++;
    auto next = opaqueIndexes.begin();
    for (std::size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = opaque[i] ? *next++ : static_cast<GifByteType>(palette.transparent);
    return true;
}

// The smallest rectangle holding every pixel at least half opaque; empty when none is.
QRect OpaqueRect(const QImage& frame) {
    int left = frame.width(), right = -1, top = frame.height(), bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            if (qAlpha(row[x]) >= kOpaqueFrom) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The smallest rectangle holding every pixel in which the two pictures differ; empty when
// they are the same.
QRect ChangedRect(const QImage& before, const QImage& after) {
    const int width = after.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    const auto differs = [&](int y) {
        return std::memcmp(before.constScanLine(y), after.constScanLine(y), rowBytes) != 0;
    };
    int top = 0;
    while (top < after.height() && !differs(top))
        ++top;
    if (top == after.height())
        return {};
    int bottom = after.height() - 1;
    while (!differs(bottom))
        --bottom;
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int x = 0;
        while (x < left && a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = width - 1;
        while (x > right && a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

GifEncoder::GifEncoder(QSize screen, bool transparent)
    : m_screen(screen.expandedTo(QSize(1, 1))), m_transparent(transparent) {
    int error = E_GIF_SUCCEEDED;
    m_gif = EGifOpen(this, &GifEncoder::append, &error);
    if (!m_gif) {
        m_opened = failure(error);
        return;
    }
    // Delays and the loop need the 89a format.
    EGifSetGifVersion(m_gif, true);
    if (EGifPutScreenDesc(m_gif, m_screen.width(), m_screen.height(), 8, 0, nullptr) == GIF_ERROR ||
        EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(m_gif, int(std::strlen(kLoopApplication)), kLoopApplication) ==
            GIF_ERROR ||
        EGifPutExtensionBlock(m_gif, int(sizeof kLoopForever), kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
        m_opened = failure(m_gif->Error);
}

GifEncoder::~GifEncoder() {
    if (m_gif)
        EGifCloseFile(m_gif, nullptr);
}

int GifEncoder::append(GifFileType* gif, const unsigned char* data, int length) {
    static_cast<GifEncoder*>(gif->UserData)
        ->m_bytes.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

Status GifEncoder::failure(int error) {
    const char* reason = GifErrorString(error);
    m_opened = Status{StatusKind::Error, std::string("GIFファイルを作れません（") +
                                             (reason ? reason : "giflib") + "）"};
    return m_opened;
}

Status GifEncoder::addFrame(const QImage& frame, int delay) {
    if (!m_opened.ok())
        return m_opened;
    if (!m_gif)
        return Status{StatusKind::Error, "GIFファイルはもう閉じています"};
    if (frame.size() != m_screen)
        return Status{StatusKind::Error, "GIFのコマの大きさが画面と違います"};
    // A transparent frame stores its own opaque pixels, an opaque one what changed.
    const QImage picture =
        frame.convertToFormat(m_transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRect rect = m_transparent         ? OpaqueRect(picture)
                 : m_previous.isNull() ? picture.rect()
                                       : ChangedRect(m_previous, picture);
    // A frame with nothing to show or that changes nothing still takes its time: one pixel,
    // that shows through or is as it was.
    if (rect.isEmpty())
        rect = QRect(0, 0, 1, 1);
    if (const Status status = putRectangle(picture, rect, delay); !status.ok())
        return status;
    if (!m_transparent) {
        // The previous frame is kept in a picture of its own and brought up to date where it
        // changed, so that a caller drawing its next frame into the same picture neither
        // shares nor copies the whole of it.
        if (m_previous.isNull())
            m_previous = picture.copy();
        else
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                std::memcpy(m_previous.scanLine(y) + rect.left() * sizeof(QRgb),
                            picture.constScanLine(y) + rect.left() * sizeof(QRgb),
                            static_cast<std::size_t>(rect.width()) * sizeof(QRgb));
    }
    ++m_frames;
    return {};
}

Status GifEncoder::putRectangle(const QImage& frame, const QRect& rect, int delay) {
    Palette palette;
    std::vector<GifByteType> indexes(static_cast<std::size_t>(rect.width()) *
                                     static_cast<std::size_t>(rect.height()));
    if (!ExactPalette(frame, rect, m_transparent, palette, indexes)) {
        palette = Palette();
        if (!QuantizedPalette(frame, rect, m_transparent, palette, indexes))
            return failure(E_GIF_ERR_NOT_ENOUGH_MEM);
    }

    GraphicsControlBlock control{};
    // A transparent frame's rectangle is cleared to show through before the next is drawn.
    control.DisposalMode = m_transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::clamp(delay, 0, 0xFFFF);
    control.TransparentColor = palette.transparent;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(sizeof extension), extension) ==
        GIF_ERROR)
        return failure(m_gif->Error);
    // A colour map has a power of two entries, at least two.
    const int bits = std::max(1, GifBitSize(palette.size));
    ColorMapObject* map = GifMakeMapObject(1 << bits, palette.colours.data());
    if (!map)
        return failure(E_GIF_ERR_NOT_ENOUGH_MEM);
    const bool written =
        EGifPutImageDesc(m_gif, rect.left(), rect.top(), rect.width(), rect.height(), false, map) !=
            GIF_ERROR &&
        EGifPutLine(m_gif, indexes.data(), static_cast<int>(indexes.size())) != GIF_ERROR;
    GifFreeMapObject(map);
    return written ? Status{} : failure(m_gif->Error);
}

Status GifEncoder::finish() {
    if (!m_opened.ok())
        return m_opened;
    int error = E_GIF_SUCCEEDED;
    GifFileType* gif = m_gif;
    m_gif = nullptr;
    if (!gif || EGifCloseFile(gif, &error) == GIF_ERROR)
        return failure(gif ? error : E_GIF_ERR_CLOSE_FAILED);
    return {};
}

} // namespace runivo
