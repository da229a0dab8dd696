// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace runivo {

struct AnimeScript;
class PictureStore;

// "GIFに保存 ...": asks for the file through the platform, then plays the script afresh
// into it on a page of `pageSize` for `frames` frames. An export that runs longer than
// `progressDelayMs` shows a progress dialog whose Cancel stops it; a failure is shown as
// the editor shows failures. False when nothing was written (cancelled or failed).
bool SaveGif(QWidget* parent, const AnimeScript& script, const PictureStore& pictures,
             QSize pageSize, int frames, int progressDelayMs);

} // namespace runivo
