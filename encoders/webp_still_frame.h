// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QImage>
#include <QRect>
#include <string>

struct WebPConfig;

namespace runivo {

// The `rect` of the ARGB page compressed by libwebp's picture encoder into the chunks a
// frame of an animated WebP holds (see WebpFrame::bitstream).
Status CompressRect(const QImage& argb, const QRect& rect, const WebPConfig& config,
                    std::string& bitstream);

} // namespace runivo
