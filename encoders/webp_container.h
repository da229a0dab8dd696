// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_sink.h"
#include "webp_segment.h"

#include <QSize>

namespace runivo {

// The outer chunks of an animated WebP that loops forever, written as its frames come:
// libwebp assembles a file only whole, in memory. The file's length and its alpha flag are
// filled in at the end.
class WebpContainer {
  public:
    // `background`: the colour a viewer may fill the canvas with, 0xAARRGGBB.
    WebpContainer(int fd, QSize canvas, std::uint32_t background);

    Status write(const WebpFrame& frame);
    Status finish();

  private:
    FileSink m_sink;
    bool m_anyAlpha = false;
};

} // namespace runivo
