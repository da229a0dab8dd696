// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QImage>
#include <QSize>
#include <string>

namespace runivo {

// How an animation is made: the page's size and whether its white background becomes
// transparent, so that only the character covers what lies under the picture.
struct EncoderSettings {
    QSize size{800, 600};
    bool transparent = false;
    bool lossy = false; // WebP only: smaller files whose pixels are close, not equal
};

// One file format of the animation, built in memory from the painted pages in order.
class AnimationEncoder {
  public:
    virtual ~AnimationEncoder() = default;

    // `page` has the settings' size (QImage::Format_RGB32, or Format_ARGB32_Premultiplied
    // when transparent) and shows for `durationMs` milliseconds after the pages before it.
    virtual Status addFrame(const QImage& page, int durationMs) = 0;
    // Ends the file; the whole of it is then bytes().
    virtual Status finish() = 0;
    virtual const std::string& bytes() const = 0;
};

} // namespace runivo
