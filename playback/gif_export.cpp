// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_export.h"

#include "gif_encoder.h"
#include "model/safe_file.h"
#include "page_painter.h"
#include "picture_store.h"
#include "preview_session.h"

#include <algorithm>

namespace runivo {

namespace {

constexpr int kDefaultSeconds = 10;
constexpr int kShortestDelayMs = 20;
// Frames the worker runs in one go: each request costs two process switches.
constexpr int kReadAhead = 16;

// Milliseconds to the nearest hundredth of a second, halves up.
long long Hundredths(long long ms) {
    return (ms + 5) / 10;
}

} // namespace

int DefaultGifFrames(int frameTiming) {
    const int interval = std::max(1, frameTiming);
    const int frames = (kDefaultSeconds * 1000 + interval - 1) / interval;
    return std::clamp(frames, 1, kMaxGifFrames);
}

int GifFrameGroup(int frameTiming) {
    const int interval = std::max(1, frameTiming);
    return (kShortestDelayMs + interval - 1) / interval;
}

int GifFrameDelay(int first, int count, int frameTiming) {
    const long long interval = std::max(1, frameTiming);
    return static_cast<int>(Hundredths((first + count) * interval) - Hundredths(first * interval));
}

GifResult ExportGif(PreviewSession& session, const PictureStore& pictures,
                    const GifSettings& settings, const std::string& path,
                    const GifProgress& progress) {
    GifResult result;
    const QSize page = settings.pageSize.expandedTo(QSize(1, 1));
    // A frame that throws ends only that frame, as in browsers: the picture goes on.
    session.setGoesOnAfterError(true);
    session.setRandomSeed(settings.randomSeed);
    session.setPageSize(page);
    GifEncoder encoder(page);
    const int group = GifFrameGroup(session.frameTiming());
    // A GIF frame's delay is known once the next one starts or the run ends.
    QImage pending;
    int pendingFirst = 0;
    const auto addPending = [&](int end) {
        return encoder.addFrame(
            pending, GifFrameDelay(pendingFirst, end - pendingFirst, session.frameTiming()));
    };
    const int frames = std::clamp(settings.frames, 1, kMaxGifFrames);
    for (int k = 0; k < frames; ++k) {
        if (!session.stepFrame(std::min(kReadAhead, frames - k))) {
            if (session.error()) {
                result.status = ErrorStatus(session.errorText().message.toStdString());
                return result;
            }
            break; // the program ended
        }
        if (session.frameError() && result.frameError.empty())
            result.frameError = session.describe(*session.frameError()).message.toStdString();
        if (k % group == 0) {
            if (k > 0)
                result.status = addPending(k);
            if (!result.status.ok())
                return result;
            RenderPage(pending, page, session.character(), &pictures);
            pendingFirst = k;
        }
        result.frames = k + 1;
        if (progress && !progress(result.frames)) {
            result.cancelled = true;
            return result;
        }
    }
    if (result.frames == 0) {
        result.status = RefusalStatus("GIFにするコマがありません");
        return result;
    }
    result.status = addPending(result.frames);
    if (result.status.ok())
        result.status = encoder.finish();
    if (result.status.ok())
        result.status = WriteFileSafely(path, encoder.bytes());
    return result;
}

} // namespace runivo
