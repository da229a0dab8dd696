// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <functional>
#include <optional>
#include <QSize>
#include <QtGlobal>
#include <string>

namespace runivo {

class PictureStore;
class PreviewSession;

inline constexpr int kMaxGifFrames = 1000;

// Ten seconds of frames at the frame timing (milliseconds), within 1 .. kMaxGifFrames.
int DefaultGifFrames(int frameTiming);

// How many of the program's frames one GIF frame shows. Browsers play a GIF delay under two
// hundredths of a second as ten, so at a frame timing under 20 ms each GIF frame holds as
// many of the program's frames as make at least 20 ms; otherwise one.
int GifFrameGroup(int frameTiming);

// How long the GIF frame that shows the program's frames `first` .. `first + count - 1`
// (from 0) stays, in the hundredths of a second a GIF counts in. Each program frame lasts
// the frame timing; the rounding is spread over the frames so that the first n of them
// always last n frame timings to the nearest hundredth.
int GifFrameDelay(int first, int count, int frameTiming);

struct GifSettings {
    QSize pageSize{800, 600};
    int frames = 100;
    std::optional<quint32> randomSeed; // as PreviewSession::setRandomSeed takes it
};

// Told the number of frames done after each one; false stops the export.
using GifProgress = std::function<bool(int framesDone)>;

struct GifResult {
    Status status;
    bool cancelled = false;
    int frames = 0; // the program's frames the GIF shows
    // The message of the first frame that threw and was painted on (UTF-8), empty if none.
    std::string frameError;
};

// Plays the session's program from its start on a page of the given size and writes its
// first frames to `path` as an animated GIF that loops forever: a GIF frame shows the page
// as the program's frame leaves it (one GIF frame for each GifFrameGroup of them). A frame
// that throws is painted as it left the page and the next one runs, as in browsers. A
// program that ends sooner gives fewer frames; one that fails to start, runs over the time
// budget or crashes the engine, a cancel or a failed write leave no file (an existing one
// stays as it was). `progress` counts the program's frames.
GifResult ExportGif(PreviewSession& session, const PictureStore& pictures,
                    const GifSettings& settings, const std::string& path,
                    const GifProgress& progress = {});

} // namespace runivo
