// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QImage>
#include <QSize>
#include <string>

struct GifFileType;

namespace runivo {

// An animated GIF built in memory with giflib, looping forever. Frames are pictures of the
// screen's size; each stores only the rectangle that changed since the previous frame, drawn
// over it, so a character moving on a still page costs little. A rectangle of at most 256
// colours keeps them exactly; one with more goes through giflib's quantizer.
//
// A transparent GIF has one colour that shows what lies under it: a pixel under half opaque
// becomes that colour, and since a transparent pixel drawn over the previous frame would
// keep that frame showing, each frame stores the rectangle of its own opaque pixels and is
// cleared away before the next.
class GifEncoder {
  public:
    explicit GifEncoder(QSize screen, bool transparent = false);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // `frame` has the screen's size; `delay` is in hundredths of a second.
    Status addFrame(const QImage& frame, int delay);
    // Writes the trailer; the file is then bytes().
    Status finish();
    const std::string& bytes() const { return m_bytes; }
    int frameCount() const { return m_frames; }

  private:
    static int append(GifFileType* gif, const unsigned char* data, int length);
    Status failure(int error);
    Status putRectangle(const QImage& frame, const QRect& rect, int delay);

    QSize m_screen;
    bool m_transparent = false;
    std::string m_bytes;
    GifFileType* m_gif = nullptr;
    Status m_opened;
    QImage m_previous;
    int m_frames = 0;
};

} // namespace runivo
