// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QImage>
#include <QSize>
#include <string_view>

struct GifFileType;

namespace runivo {

// Where a GIF's bytes go: appended in order as giflib makes them, and the file's colour
// table, near its start, written over once the last frame has brought its colours.
struct GifOutput {
    std::function<void(std::string_view bytes)> append;
    std::function<void(std::int64_t offset, std::string_view bytes)> overwrite;
};

// An animated GIF made with giflib, looping forever, its bytes given to the output as each
// frame is added. Frames are pictures of the screen's size; each stores only the rectangle
// that changed since the previous frame, drawn over it, so a character moving on a still
// page costs little. A rectangle of at most 256 colours keeps them exactly; one with more is
// quantized with libimagequant to the fewest colours that show it well. The file's colour
// table takes the frames' colours as they come, while it has room, so that most frames
// need no table of their own; its 256 entries are written with the screen and filled in
// by finish().
//
// A transparent GIF has one colour that shows what lies under it: a pixel under half opaque
// becomes that colour, and since a transparent pixel drawn over the previous frame would
// keep that frame showing, each frame stores the rectangle of its own opaque pixels and is
// cleared away before the next. That colour is index 0 of every frame's colours and of a
// global colour table whose background it is, so that decoders that start the page with the
// background colour (not only browsers) show the page through where no frame covers it.
class GifEncoder {
  public:
    GifEncoder(QSize screen, bool transparent, GifOutput output);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // `frame` has the screen's size; `delay` is in hundredths of a second.
    Status addFrame(const QImage& frame, int delay);
    // Writes the colour table and the trailer.
    Status finish();
    int frameCount() const { return m_frames; }

  private:
    struct Table;
    static int append(GifFileType* gif, const unsigned char* data, int length);
    // Writes the screen with room for the file's colour table, and the loop.
    Status start();
    Status failure(int error);
    Status putRectangle(const QImage& frame, const QRect& rect, int delay);

    QSize m_screen;
    bool m_transparent = false;
    GifOutput m_output;
    GifFileType* m_gif = nullptr;
    Status m_opened;
    QImage m_previous;
    int m_frames = 0;
    std::int64_t m_written = 0; // bytes given to the output
    std::unique_ptr<Table> m_table;
};

} // namespace runivo
