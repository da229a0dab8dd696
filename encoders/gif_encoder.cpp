// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_encoder.h"

#include "page_rects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gif_lib.h>
#include <libimagequant.h>
#include <memory>
#include <unordered_map>
#include <vector>

namespace runivo {

namespace {
constexpr int kMaxColours = 256;
} // namespace

// A frame's colours, or the file's.
struct GifPalette {
    std::array<GifColorType, kMaxColours> colours{};
    int size = 0;
    int transparent = NO_TRANSPARENT_COLOR; // the index that shows through, if any
};

namespace {

constexpr int kQuantizerSpeed = 10;
// Later frames take the first frame's colours when these show them within 32 dB.
constexpr double kGlobalMse = 255.0 * 255.0 / 1584.89; // 10^(32/10)
constexpr unsigned char kLoopForever[] = {1, 0, 0};    // sub-block 1, loop count 0 (little-endian)
constexpr char kLoopApplication[] = "NETSCAPE2.0";

// A pixel of a transparent frame that is less than half opaque shows what lies under it.
constexpr int kOpaqueFrom = 128;
// Its key in the colour look-up: no opaque colour has any of the alpha bits.
constexpr QRgb kTransparentKey = 0xFF000000u;

// A transparent GIF's frames all show through at index 0, the background of the global
// colour table, whether or not their own rectangle has a pixel that does.
GifPalette StartPalette(bool transparent) {
    GifPalette palette;
    if (transparent) {
        palette.transparent = 0;
        palette.colours[0] = {255, 255, 255};
        palette.size = 1;
    }
    return palette;
}

QRgb ColourKey(QRgb pixel, bool transparent) {
    return transparent && qAlpha(pixel) < kOpaqueFrom ? kTransparentKey : pixel & RGB_MASK;
}

// The rectangle's own colours and each pixel's index, or false when it has more than 256.
bool ExactPalette(const QImage& frame, const QRect& rect, bool transparent, GifPalette& palette,
                  std::vector<GifByteType>& indexes) {
    std::unordered_map<QRgb, GifByteType> known;
    known.reserve(2 * kMaxColours);
    if (transparent)
        known.emplace(kTransparentKey, static_cast<GifByteType>(palette.transparent));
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

struct QuantizerDeleter {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
    void operator()(liq_image* i) const { liq_image_destroy(i); }
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};
template <typename T> using QuantizerPointer = std::unique_ptr<T, QuantizerDeleter>;

// libimagequant's palette of at most 256 colours (255 and the one that shows through in a
// transparent frame) and each pixel's index in it; false when it fails. At its fastest
// speed (its slower ones take ten times as long for a fraction of a decibel) and without
// dithering, which would scatter colour over greys and make still parts of a picture
// flicker from frame to frame.
// What is kept of a quantized first frame, to map later frames to its colours.
struct Quantizer {
    QuantizerPointer<liq_attr> attributes;
    QuantizerPointer<liq_result> result;
    std::array<GifByteType, kMaxColours> mapped{}; // its indexes into the palette
};

// The rectangle as libimagequant's R, G, B, A bytes: a pixel that shows through is given as
// clear, every other as opaque, since a GIF has no shade between.
std::vector<unsigned char> QuantizerInput(const QImage& frame, const QRect& rect,
                                          bool transparent) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(rect.width()) *
                                    static_cast<std::size_t>(rect.height()) * 4);
    auto out = rgba.begin();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const bool clear = ColourKey(row[x], transparent) == kTransparentKey;
            *out++ = clear ? 0 : static_cast<unsigned char>(qRed(row[x]));
            *out++ = clear ? 0 : static_cast<unsigned char>(qGreen(row[x]));
            *out++ = clear ? 0 : static_cast<unsigned char>(qBlue(row[x]));
            *out++ = clear ? 0 : 255;
        }
    }
    return rgba;
}

bool QuantizedPalette(const QImage& frame, const QRect& rect, bool transparent, GifPalette& palette,
                      std::vector<GifByteType>& indexes, Quantizer* kept = nullptr) {
    std::vector<unsigned char> rgba = QuantizerInput(frame, rect, transparent);
    QuantizerPointer<liq_attr> attributes(liq_attr_create());
    if (!attributes || liq_set_max_colors(attributes.get(), kMaxColours - palette.size) != LIQ_OK ||
        liq_set_speed(attributes.get(), kQuantizerSpeed) != LIQ_OK)
        return false;
    const QuantizerPointer<liq_image> image(
        liq_image_create_rgba(attributes.get(), rgba.data(), rect.width(), rect.height(), 0));
    liq_result* made = nullptr;
    if (!image || liq_image_quantize(image.get(), attributes.get(), &made) != LIQ_OK)
        return false;
    QuantizerPointer<liq_result> result(made);
    liq_set_dithering_level(result.get(), 0.0f);
    if (liq_write_remapped_image(result.get(), image.get(), indexes.data(), indexes.size()) !=
        LIQ_OK)
        return false;
    // Its colours after the ones the palette already has; its clear one is the palette's.
    const liq_palette* colours = liq_get_palette(result.get());
    std::array<GifByteType, kMaxColours> mapped{};
    for (unsigned i = 0; i < colours->count; ++i) {
        const liq_color& c = colours->entries[i];
        if (c.a < kOpaqueFrom && transparent) {
            mapped[i] = static_cast<GifByteType>(palette.transparent);
            continue;
        }
        mapped[i] = static_cast<GifByteType>(palette.size);
        palette.colours[static_cast<std::size_t>(palette.size++)] = {c.r, c.g, c.b};
    }
    for (GifByteType& index : indexes)
        index = mapped[index];
    if (kept)
        *kept = Quantizer{std::move(attributes), std::move(result), mapped};
    return true;
}

// The rectangle's indexes into the global colours when each of its colours is one of them.
bool GlobalIndexes(const QImage& frame, const QRect& rect, bool transparent,
                   const std::unordered_map<QRgb, GifByteType>& global,
                   std::vector<GifByteType>& indexes) {
    auto out = indexes.begin();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const auto found = global.find(ColourKey(row[x], transparent));
            if (found == global.end())
                return false;
            *out++ = found->second;
        }
    }
    return true;
}

// The rectangle mapped to the colours of the quantized first frame, when they show it
// at least as well as kGlobalPsnr: a page whose characters move over it keeps its colours.
bool RemappedToGlobal(const QImage& frame, const QRect& rect, bool transparent,
                      const Quantizer& quantizer, const GifPalette& global,
                      std::vector<GifByteType>& indexes) {
    std::vector<unsigned char> rgba = QuantizerInput(frame, rect, transparent);
    const QuantizerPointer<liq_image> image(liq_image_create_rgba(
        quantizer.attributes.get(), rgba.data(), rect.width(), rect.height(), 0));
    if (!image || liq_write_remapped_image(quantizer.result.get(), image.get(), indexes.data(),
                                           indexes.size()) != LIQ_OK)
        return false;
    double error = 0;
    std::size_t opaque = 0;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const unsigned char* pixel = rgba.data() + 4 * i;
        if (pixel[3] == 0) {
            indexes[i] = static_cast<GifByteType>(global.transparent);
            continue;
        }
        indexes[i] = quantizer.mapped[indexes[i]];
        const GifColorType& c = global.colours[indexes[i]];
        if (static_cast<int>(indexes[i]) == global.transparent)
            return false; // an opaque pixel would show through
        error += (c.Red - pixel[0]) * (c.Red - pixel[0]) +
                 (c.Green - pixel[1]) * (c.Green - pixel[1]) +
                 (c.Blue - pixel[2]) * (c.Blue - pixel[2]);
        ++opaque;
    }
    const double mse = opaque ? error / (3.0 * static_cast<double>(opaque)) : 0;
    return mse <= kGlobalMse;
}

} // namespace

// The first frame's colours, which are the file's global colour table, and what later
// frames need to use them too.
struct GifEncoder::Global {
    GifPalette palette;
    std::unordered_map<QRgb, GifByteType> index; // by ColourKey
    Quantizer quantizer;                         // when the first frame was quantized
};

GifEncoder::GifEncoder(QSize screen, bool transparent, GifOutput output)
    : m_screen(screen.expandedTo(QSize(1, 1))), m_transparent(transparent),
      m_output(std::move(output)) {
    int error = E_GIF_SUCCEEDED;
    m_gif = EGifOpen(this, &GifEncoder::append, &error);
    if (!m_gif) {
        m_opened = failure(error);
        return;
    }
    // Delays and the loop need the 89a format.
    EGifSetGifVersion(m_gif, true);
}

Status GifEncoder::start(const GifPalette& palette) {
    m_global = std::make_unique<Global>();
    m_global->palette = palette;
    for (int i = palette.size - 1; i >= 0; --i) {
        const GifColorType& c = palette.colours[static_cast<std::size_t>(i)];
        m_global->index[i == palette.transparent ? kTransparentKey
                                                 : qRgb(c.Red, c.Green, c.Blue) & RGB_MASK] =
            static_cast<GifByteType>(i);
    }
    // A transparent GIF's background is the colour that shows through (see StartPalette).
    ColorMapObject* global =
        GifMakeMapObject(1 << std::max(1, GifBitSize(palette.size)), palette.colours.data());
    if (!global)
        return failure(E_GIF_ERR_NOT_ENOUGH_MEM);
    const int put = EGifPutScreenDesc(m_gif, m_screen.width(), m_screen.height(), 8,
                                      m_transparent ? palette.transparent : 0, global);
    GifFreeMapObject(global);
    if (put == GIF_ERROR || EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(m_gif, int(std::strlen(kLoopApplication)), kLoopApplication) ==
            GIF_ERROR ||
        EGifPutExtensionBlock(m_gif, int(sizeof kLoopForever), kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
        return failure(m_gif->Error);
    return {};
}

GifEncoder::~GifEncoder() {
    if (m_gif)
        EGifCloseFile(m_gif, nullptr);
}

int GifEncoder::append(GifFileType* gif, const unsigned char* data, int length) {
    static_cast<GifEncoder*>(gif->UserData)
        ->m_output(std::string_view(reinterpret_cast<const char*>(data),
                                    static_cast<std::size_t>(length)));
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
    QRect rect = m_transparent         ? VisibleRect(picture, kOpaqueFrom)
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
    std::vector<GifByteType> indexes(static_cast<std::size_t>(rect.width()) *
                                     static_cast<std::size_t>(rect.height()));
    // The file's own colours where they do, else the rectangle's own (exact, or quantized).
    GifPalette palette = StartPalette(m_transparent);
    bool global = m_global && GlobalIndexes(frame, rect, m_transparent, m_global->index, indexes);
    if (!global) {
        Quantizer quantizer;
        if (!ExactPalette(frame, rect, m_transparent, palette, indexes)) {
            global = m_global && m_global->quantizer.result &&
                     RemappedToGlobal(frame, rect, m_transparent, m_global->quantizer,
                                      m_global->palette, indexes);
            palette = StartPalette(m_transparent);
            if (!global && !QuantizedPalette(frame, rect, m_transparent, palette, indexes,
                                             m_global ? nullptr : &quantizer))
                return failure(E_GIF_ERR_NOT_ENOUGH_MEM);
        }
        if (!m_global) {
            if (Status started = start(palette); !started.ok())
                return started;
            m_global->quantizer = std::move(quantizer);
            global = true;
        }
    }
    const GifPalette& used = global ? m_global->palette : palette;

    GraphicsControlBlock control{};
    // A transparent frame's rectangle is cleared to show through before the next is drawn.
    control.DisposalMode = m_transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::clamp(delay, 0, 0xFFFF);
    control.TransparentColor = used.transparent;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(sizeof extension), extension) ==
        GIF_ERROR)
        return failure(m_gif->Error);
    // A colour map has a power of two entries, at least two; none for the global one.
    ColorMapObject* map = global ? nullptr
                                 : GifMakeMapObject(1 << std::max(1, GifBitSize(palette.size)),
                                                    palette.colours.data());
    if (!global && !map)
        return failure(E_GIF_ERR_NOT_ENOUGH_MEM);
    const bool written =
        EGifPutImageDesc(m_gif, rect.left(), rect.top(), rect.width(), rect.height(), false, map) !=
            GIF_ERROR &&
        EGifPutLine(m_gif, indexes.data(), static_cast<int>(indexes.size())) != GIF_ERROR;
    if (map)
        GifFreeMapObject(map);
    return written ? Status{} : failure(m_gif->Error);
}

Status GifEncoder::finish() {
    if (!m_opened.ok())
        return m_opened;
    if (m_gif && !m_global) // no frame: the screen alone
        if (Status started = start(StartPalette(m_transparent)); !started.ok())
            return started;
    int error = E_GIF_SUCCEEDED;
    GifFileType* gif = m_gif;
    m_gif = nullptr;
    if (!gif || EGifCloseFile(gif, &error) == GIF_ERROR)
        return failure(gif ? error : E_GIF_ERR_CLOSE_FAILED);
    return {};
}

} // namespace runivo
