// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace runivo {

struct AnimeScript;
class PictureStore;

// What "保存 ..." of the preview makes: the page, how many of the program's frames and
// whether the background is transparent.
struct AnimationSaveChoice {
    QSize pageSize;
    int frames = 1;
    bool transparent = false;
};

// "保存 ...": asks for the file through the platform, then plays the script afresh into it
// in the format its name's suffix names (GIF, WebP, APNG, WebM or MP4). An export that runs
// longer than `progressDelayMs` shows a progress dialog whose Cancel stops it; a refusal or
// a failure is shown as the editor shows them. False when nothing was written.
bool SaveAnimation(QWidget* parent, const AnimeScript& script, const PictureStore& pictures,
                   const AnimationSaveChoice& choice, int progressDelayMs);

} // namespace runivo
