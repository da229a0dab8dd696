// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_encoder.h"

#include "page_rects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gif_lib.h>
#include <libimagequant.h>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace runivo {

namespace {
constexpr int kMaxColours = 256;
static_assert(sizeof(GifColorType) == 3, "a colour table entry is three bytes in the file");
} // namespace

// A frame's colours, or the file's.
struct GifPalette {
    std::array<GifColorType, kMaxColours> colours{};
    int size = 0;
    int transparent = NO_TRANSPARENT_COLOR; // the index that shows through, if any
};

namespace {

constexpr int kQuantizerSpeed = 10;
// A frame of many colours takes at most a quarter of the file's table, so that the pictures
// that come later (a character's other sets) find room too.
constexpr int kNewColoursPerFrame = 64;
// The smallest table of a frame's own colours a quantized frame is given.
constexpr int kFewestOwnColours = 32;
// How close a quantized rectangle must come to the frame; it takes the fewest colours that
// do so, from the file's table where it can, since every colour more costs bytes in every
// frame. Within 30 dB, and in all no further off than a square of 128 x 128 pixels at
// 30 dB: a character moving over a still page may be shown in few colours, a large picture
// takes more.
struct ErrorLimit {
    double mse = std::numeric_limits<double>::infinity();
    double squares = std::numeric_limits<double>::infinity(); // summed over the channels
};
constexpr double kShownWellMse = 255.0 * 255.0 / 1000.0; // 10^(30/10)
constexpr ErrorLimit kShownWell{kShownWellMse, kShownWellMse * 3.0 * 128 * 128};
constexpr unsigned char kLoopForever[] = {1, 0, 0}; // sub-block 1, loop count 0 (little-endian)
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

// Colours and the index of each, taken in as rectangles bring them, up to 256: the file's
// colour table, whose entries are written over the screen's placeholder once the last frame
// has been added, so that every frame whose colours it holds (or shows well) needs no table
// of its own; or a frame's own table.
struct ColourTable {
    GifPalette palette;
    std::unordered_map<QRgb, GifByteType> index; // by ColourKey

    explicit ColourTable(bool transparent) : palette(StartPalette(transparent)) {
        if (transparent)
            index.emplace(kTransparentKey, static_cast<GifByteType>(palette.transparent));
    }
    int room() const { return kMaxColours - palette.size; }
    GifByteType add(GifColorType c) {
        const auto added = static_cast<GifByteType>(palette.size);
        palette.colours[static_cast<std::size_t>(palette.size++)] = c;
        index.emplace(qRgb(c.Red, c.Green, c.Blue) & RGB_MASK, added);
        return added;
    }
    // Forgets the colours from `size` on.
    void shrink(int size) {
        while (palette.size > size) {
            const GifColorType& c = palette.colours[static_cast<std::size_t>(--palette.size)];
            index.erase(qRgb(c.Red, c.Green, c.Blue) & RGB_MASK);
        }
    }
};

// The rectangle's indexes into the table when each of its colours is one of them.
bool TableIndexes(const QImage& frame, const QRect& rect, bool transparent,
                  const ColourTable& table, std::vector<GifByteType>& indexes) {
    auto out = indexes.begin();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const auto found = table.index.find(ColourKey(row[x], transparent));
            if (found == table.index.end())
                return false;
            *out++ = found->second;
        }
    }
    return true;
}

// The exact colours of a rectangle (`own`, its indexes into them) taken into the table, the
// indexes turned into the table's; false, the table as it was, when they do not fit.
bool ExactIntoTable(const GifPalette& own, ColourTable& table, std::vector<GifByteType>& indexes) {
    const int before = table.palette.size;
    std::array<GifByteType, kMaxColours> mapped{};
    for (int i = 0; i < own.size; ++i) {
        const GifColorType& c = own.colours[static_cast<std::size_t>(i)];
        const QRgb key =
            i == own.transparent ? kTransparentKey : qRgb(c.Red, c.Green, c.Blue) & RGB_MASK;
        if (const auto found = table.index.find(key); found != table.index.end()) {
            mapped[static_cast<std::size_t>(i)] = found->second;
        } else if (table.room() > 0) {
            mapped[static_cast<std::size_t>(i)] = table.add(c);
        } else {
            table.shrink(before);
            return false;
        }
    }
    for (GifByteType& index : indexes)
        index = mapped[index];
    return true;
}

// The quantizer's indexes into `colours` turned into the table's, the colours it lacks
// added to it; false, the table as it was, when they do not fit, when an opaque pixel would
// show through or when the result does not show `rgba` within `limit`.
bool IntoTable(const liq_palette& colours, const std::vector<unsigned char>& rgba, bool transparent,
               ErrorLimit limit, ColourTable& table, std::vector<GifByteType>& indexes) {
    const int before = table.palette.size;
    const auto refuse = [&table, before] {
        table.shrink(before);
        return false;
    };
    // Only the colours the pixels use: the quantizer may give others.
    std::array<bool, kMaxColours> used{};
    for (const GifByteType index : indexes)
        used[index] = true;
    std::array<GifByteType, kMaxColours> mapped{};
    std::array<bool, kMaxColours> clear{};
    for (unsigned i = 0; i < colours.count; ++i) {
        if (!used[i])
            continue;
        const liq_color& c = colours.entries[i];
        if (c.a < kOpaqueFrom && transparent) {
            mapped[i] = static_cast<GifByteType>(table.palette.transparent);
            clear[i] = true;
        } else if (const auto found = table.index.find(qRgb(c.r, c.g, c.b) & RGB_MASK);
                   found != table.index.end()) {
            mapped[i] = found->second;
        } else if (table.room() > 0) {
            mapped[i] = table.add({c.r, c.g, c.b});
        } else {
            return refuse();
        }
    }
    double error = 0;
    std::size_t opaque = 0;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const unsigned char* pixel = rgba.data() + 4 * i;
        const bool shows = clear[indexes[i]];
        indexes[i] = mapped[indexes[i]];
        if (pixel[3] == 0)
            continue;
        if (shows)
            return refuse();
        const GifColorType& c = table.palette.colours[indexes[i]];
        error += (c.Red - pixel[0]) * (c.Red - pixel[0]) +
                 (c.Green - pixel[1]) * (c.Green - pixel[1]) +
                 (c.Blue - pixel[2]) * (c.Blue - pixel[2]);
        ++opaque;
    }
    const double mse = opaque ? error / (3.0 * static_cast<double>(opaque)) : 0;
    return mse <= limit.mse && error <= limit.squares ? true : refuse();
}

// The rectangle quantized by libimagequant to the table's colours and at most `extra` new
// ones, which join the table, when the result shows it within `limit`; false, the table as
// it was, otherwise. The table's transparent entry takes the pixels that show through. At
// its fastest speed (its slower ones take ten times as long for a fraction of a decibel)
// and without dithering, which would scatter colour over greys, make still parts of a
// picture flicker from frame to frame and break the runs the codes compress.
bool QuantizedIntoTable(const QImage& frame, const QRect& rect, bool transparent, int extra,
                        ErrorLimit limit, ColourTable& table, std::vector<GifByteType>& indexes) {
    const std::vector<unsigned char> rgba = QuantizerInput(frame, rect, transparent);
    const int fixed = table.palette.size - (transparent ? 1 : 0);
    // Clear pixels take an entry of the quantizer's palette too.
    bool clearPixels = false;
    for (std::size_t i = 3; i < rgba.size() && !clearPixels; i += 4)
        clearPixels = rgba[i] == 0;
    const int colours = fixed + std::min(extra, table.room()) + (clearPixels ? 1 : 0);
    QuantizerPointer<liq_attr> attributes(liq_attr_create());
    if (!attributes || liq_set_max_colors(attributes.get(), std::max(2, colours)) != LIQ_OK ||
        liq_set_speed(attributes.get(), kQuantizerSpeed) != LIQ_OK)
        return false;
    const QuantizerPointer<liq_image> image(
        liq_image_create_rgba(attributes.get(), rgba.data(), rect.width(), rect.height(), 0));
    if (!image)
        return false;
    for (int i = 0; i < table.palette.size; ++i) {
        if (i == table.palette.transparent)
            continue;
        const GifColorType& c = table.palette.colours[static_cast<std::size_t>(i)];
        if (liq_image_add_fixed_color(image.get(), liq_color{c.Red, c.Green, c.Blue, 255}) !=
            LIQ_OK)
            return false;
    }
    liq_result* made = nullptr;
    if (liq_image_quantize(image.get(), attributes.get(), &made) != LIQ_OK)
        return false;
    const QuantizerPointer<liq_result> result(made);
    liq_set_dithering_level(result.get(), 0.0f);
    return liq_write_remapped_image(result.get(), image.get(), indexes.data(), indexes.size()) ==
               LIQ_OK &&
           IntoTable(*liq_get_palette(result.get()), rgba, transparent, limit, table, indexes);
}

// libimagequant's result whose palette is the table's colours, which maps a rectangle to
// them for less than quantizing it; made again when the table has grown.
struct TableRemapper {
    QuantizerPointer<liq_attr> attributes;
    QuantizerPointer<liq_result> result;
    int colours = 0; // the table's size it was made for
};

bool RemappedToTable(const QImage& frame, const QRect& rect, bool transparent, ErrorLimit limit,
                     ColourTable& table, TableRemapper& remapper,
                     std::vector<GifByteType>& indexes) {
    if (remapper.colours != table.palette.size) {
        // The table's colours as a picture of one row, each of them fixed.
        std::vector<unsigned char> row;
        for (int i = 0; i < table.palette.size; ++i) {
            const GifColorType& c = table.palette.colours[static_cast<std::size_t>(i)];
            if (i == table.palette.transparent)
                row.insert(row.end(), {0, 0, 0, 0});
            else
                row.insert(row.end(), {c.Red, c.Green, c.Blue, 255});
        }
        remapper = TableRemapper{QuantizerPointer<liq_attr>(liq_attr_create()), nullptr, 0};
        if (!remapper.attributes ||
            liq_set_max_colors(remapper.attributes.get(), std::max(2, table.palette.size)) !=
                LIQ_OK ||
            liq_set_speed(remapper.attributes.get(), kQuantizerSpeed) != LIQ_OK)
            return false;
        const QuantizerPointer<liq_image> colours(
            liq_image_create_rgba(remapper.attributes.get(), row.data(), table.palette.size, 1, 0));
        if (!colours)
            return false;
        for (std::size_t i = 0; i < row.size(); i += 4)
            if (liq_image_add_fixed_color(
                    colours.get(), liq_color{row[i], row[i + 1], row[i + 2], row[i + 3]}) != LIQ_OK)
                return false;
        liq_result* made = nullptr;
        if (liq_image_quantize(colours.get(), remapper.attributes.get(), &made) != LIQ_OK)
            return false;
        remapper.result.reset(made);
        liq_set_dithering_level(made, 0.0f);
        remapper.colours = table.palette.size;
    }
    const std::vector<unsigned char> rgba = QuantizerInput(frame, rect, transparent);
    const QuantizerPointer<liq_image> image(liq_image_create_rgba(
        remapper.attributes.get(), rgba.data(), rect.width(), rect.height(), 0));
    return image &&
           liq_write_remapped_image(remapper.result.get(), image.get(), indexes.data(),
                                    indexes.size()) == LIQ_OK &&
           IntoTable(*liq_get_palette(remapper.result.get()), rgba, transparent, limit, table,
                     indexes);
}

// The rectangle quantized to colours of its own: the fewest of 32, 64, 128 that show it
// within `limit`, else 256. The search starts from `start`, the number the frame before
// needed, and halves it for the next when that was enough: a character's pictures are
// alike, and so one quantization is mostly enough.
bool OwnQuantizedPalette(const QImage& frame, const QRect& rect, bool transparent, ErrorLimit limit,
                         int& start, GifPalette& palette, std::vector<GifByteType>& indexes) {
    for (int colours = start; colours <= kMaxColours; colours *= 2) {
        ColourTable own(transparent);
        if (QuantizedIntoTable(frame, rect, transparent, colours - own.palette.size,
                               colours == kMaxColours ? ErrorLimit{} : limit, own, indexes)) {
            palette = own.palette;
            start = colours == start ? std::max(kFewestOwnColours, colours / 2) : colours;
            return true;
        }
    }
    return false;
}

} // namespace

struct GifEncoder::Table : ColourTable {
    using ColourTable::ColourTable;
    std::int64_t offset = 0; // of its entries in the file
    TableRemapper remapper;
    int ownColours = kFewestOwnColours; // where the search for a frame's own colours starts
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
    m_opened = start();
}

Status GifEncoder::start() {
    m_table = std::make_unique<Table>(m_transparent);
    // All 256 entries, black until finish() writes the colours the frames brought.
    const std::array<GifColorType, kMaxColours> placeholder{};
    ColorMapObject* global = GifMakeMapObject(kMaxColours, placeholder.data());
    if (!global)
        return failure(E_GIF_ERR_NOT_ENOUGH_MEM);
    // A transparent GIF's background is the colour that shows through (see StartPalette).
    const int put = EGifPutScreenDesc(m_gif, m_screen.width(), m_screen.height(), 8,
                                      m_transparent ? m_table->palette.transparent : 0, global);
    GifFreeMapObject(global);
    m_table->offset = m_written - std::int64_t(sizeof(GifColorType) * kMaxColours);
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
    auto* encoder = static_cast<GifEncoder*>(gif->UserData);
    encoder->m_output.append(
        std::string_view(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length)));
    encoder->m_written += length;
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
    // The file's colours where they hold the rectangle's, or take them in; else the
    // rectangle's own, exact or quantized.
    Table& table = *m_table;
    GifPalette palette = StartPalette(m_transparent);
    bool global = TableIndexes(frame, rect, m_transparent, table, indexes);
    if (!global) {
        if (ExactPalette(frame, rect, m_transparent, palette, indexes)) {
            global = ExactIntoTable(palette, table, indexes);
        } else {
            // Many colours: the table's, with a few new ones if need be, or a table of the
            // rectangle's own.
            const bool hasColours = table.palette.size > (m_transparent ? 1 : 0);
            global =
                (hasColours && RemappedToTable(frame, rect, m_transparent, kShownWell, table,
                                               table.remapper, indexes)) ||
                (table.room() > 0 && QuantizedIntoTable(frame, rect, m_transparent,
                                                        std::min(table.room(), kNewColoursPerFrame),
                                                        kShownWell, table, indexes));
            if (!global && !OwnQuantizedPalette(frame, rect, m_transparent, kShownWell,
                                                table.ownColours, palette, indexes))
                return failure(E_GIF_ERR_NOT_ENOUGH_MEM);
        }
    }
    const GifPalette& used = global ? table.palette : palette;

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
    // giflib sizes a frame's codes by its colour map, and the file's has all 256 entries: a
    // frame that uses only its first ones is given the codes they need, as small as a table
    // of their own would give, which matters for the many small frames of a moving character.
    if (global)
        m_gif->SColorMap->BitsPerPixel =
            std::max(2, GifBitSize(*std::max_element(indexes.begin(), indexes.end()) + 1));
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
    if (!m_gif)
        return failure(E_GIF_ERR_CLOSE_FAILED);
    // The colours the frames brought, over the placeholder written with the screen.
    m_output.overwrite(m_table->offset, std::string_view(reinterpret_cast<const char*>(
                                                             m_table->palette.colours.data()),
                                                         sizeof(GifColorType) * kMaxColours));
    int error = E_GIF_SUCCEEDED;
    GifFileType* gif = m_gif;
    m_gif = nullptr;
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        return failure(error);
    return {};
}

} // namespace runivo
