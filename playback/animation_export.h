// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_format.h"
#include "model/status.h"

#include <functional>
#include <optional>
#include <QSize>
#include <QtGlobal>
#include <string>

namespace runivo {

class PictureStore;
class PreviewSession;

// At most this many of the program's frames go into one file: hours of them at any frame
// timing (a day and more at 10 ms). An export's memory does not grow with its length.
inline constexpr int kMaxExportFrames = 10'000'000;

// Ten seconds of frames at the frame timing (milliseconds), within 1 .. kMaxExportFrames.
int DefaultExportFrames(int frameTiming);

struct AnimationSettings {
    QSize pageSize{800, 600};
    int frames = 100;                  // the program's frames, as play counts them
    std::optional<quint32> randomSeed; // as PreviewSession::setRandomSeed takes it
    bool transparent = false;          // only the character is opaque
    bool lossy = false;                // WebP only
    std::string scriptFile = {};       // the script's file, never replaced by the export
};

// Told the number of the program's frames done after each one; false stops the export.
using ExportProgress = std::function<bool(int framesDone)>;

struct ExportResult {
    Status status;
    bool cancelled = false;
    int frames = 0; // the program's frames the file shows
    // The message of the first frame that threw and was painted on (UTF-8), empty if none.
    std::string frameError;
};

// Plays the session's program from its start on a page of the given size and writes its
// first frames to `path` in the format: the k-th picture shows the page as the program's
// k-th frame leaves it, for the frame timing (a timing of 0 runs as 1 ms), so that the
// whole lasts frames × frame timing. Where browsers would stretch a short frame (see
// AnimationFormatInfo::shortestKeptMs), one picture shows as many frames as last the
// shortest time they keep (FrameGroup), the first of them, for their time together; the
// last lasts at least that time. A frame that throws is painted as it left the page and the
// next one runs, as in browsers. A program that ends sooner gives fewer frames; one that
// fails to start, runs over the time budget or crashes the engine, a cancel, a refused
// setting or a failed write leave no file (an existing one stays as it was), and so does a
// `path` that is the script's file or one of its pictures, which is refused: the frames are
// encoded into the safe writer's temporary file as they are played, which takes the name
// only when complete.
ExportResult ExportAnimation(PreviewSession& session, const PictureStore& pictures,
                             AnimationFormat format, const AnimationSettings& settings,
                             const std::string& path, const ExportProgress& progress = {});

} // namespace runivo
