// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_export.h"

#include "model/safe_file.h"
#include "page_painter.h"
#include "picture_store.h"
#include "preview_session.h"

#include <algorithm>
#include <memory>

namespace runivo {

namespace {
constexpr int kDefaultSeconds = 10;
// Frames the worker runs in one go: each request costs two process switches.
constexpr int kReadAhead = 16;
} // namespace

int DefaultExportFrames(int frameTiming) {
    const int interval = std::max(1, frameTiming);
    const int frames = (kDefaultSeconds * 1000 + interval - 1) / interval;
    return std::clamp(frames, 1, kMaxExportFrames);
}

ExportResult ExportAnimation(PreviewSession& session, const PictureStore& pictures,
                             AnimationFormat format, const AnimationSettings& settings,
                             const std::string& path, const ExportProgress& progress) {
    ExportResult result;
    const QSize page = settings.pageSize.expandedTo(QSize(1, 1));
    std::unique_ptr<AnimationEncoder> encoder;
    result.status = MakeAnimationEncoder(
        format, EncoderSettings{page, settings.transparent, settings.lossy}, encoder);
    if (!result.status.ok())
        return result;
    // A frame that throws ends only that frame, as in browsers: the picture goes on.
    session.setGoesOnAfterError(true);
    session.setRandomSeed(settings.randomSeed);
    session.setPageSize(page);
    // The page runs a frame timing of 0 as one millisecond.
    const int frameMs = std::max(1, session.frameTiming());
    const PageBackground background =
        settings.transparent ? PageBackground::Transparent : PageBackground::White;
    QImage painted;
    const int frames = std::clamp(settings.frames, 1, kMaxExportFrames);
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
        RenderPage(painted, page, session.character(), &pictures, background);
        result.status = encoder->addFrame(painted, frameMs);
        if (!result.status.ok())
            return result;
        result.frames = k + 1;
        if (progress && !progress(result.frames)) {
            result.cancelled = true;
            return result;
        }
    }
    if (result.frames == 0) {
        result.status = RefusalStatus("書き出すコマがありません");
        return result;
    }
    result.status = encoder->finish();
    if (result.status.ok())
        result.status = WriteFileSafely(path, encoder->bytes());
    return result;
}

} // namespace runivo
