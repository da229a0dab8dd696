// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_export.h"

#include "encoder_loader.h"
#include "export_timing.h"
#include "model/safe_file.h"
#include "page_painter.h"
#include "picture_store.h"
#include "preview_session.h"

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace runivo {

namespace {
constexpr int kDefaultSeconds = 10;
// Frames the worker runs in one go: each request costs two process switches.
constexpr int kReadAhead = 16;

// Whether `path` names the file `other` does (its links followed), both existing.
bool SameFile(const std::string& path, const std::string& other) {
    struct stat a {
    }, b{};
    return !other.empty() && ::stat(path.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The refusal of a target that is one of the script's own files.
Status CheckTarget(const std::string& path, const AnimationSettings& settings,
                   const PictureStore& pictures) {
    const std::vector<std::string>& files = pictures.files();
    if (SameFile(path, settings.scriptFile) ||
        std::any_of(files.begin(), files.end(),
                    [&path](const std::string& file) { return SameFile(path, file); }))
        return RefusalStatus("保存先はスクリプトのファイルかその画像です。スクリプトのファイルを"
                             "置き換えないよう、別の名前を付けてください");
    return {};
}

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
    // The page runs a frame timing of 0 as one millisecond.
    const int frameMs = std::max(1, session.frameTiming());
    const AnimationFormatInfo& info = FormatInfo(format);
    const int group = FrameGroup(frameMs, info.shortestKeptMs);
    const EncoderSettings encoding{page, settings.transparent, settings.lossy, group * frameMs};
    result.status = CheckAnimationSettings(format, encoding);
    if (result.status.ok())
        result.status = CheckTarget(path, settings, pictures);
    if (!result.status.ok())
        return result;
    // A frame that throws ends only that frame, as in browsers: the picture goes on.
    session.setGoesOnAfterError(true);
    session.setRandomSeed(settings.randomSeed);
    session.setPageSize(page);
    const PageBackground background =
        settings.transparent ? PageBackground::Transparent : PageBackground::White;
    const int frames = std::clamp(settings.frames, 1, kMaxExportFrames);
    // The shortest time a last picture may last, in whole units of the format.
    const int shortestLast = (info.shortestKeptMs + info.unitMs - 1) / info.unitMs * info.unitMs;

    const auto encode = [&](int fd) -> Status {
        std::unique_ptr<AnimationEncoder> encoder;
        if (Status opened = OpenAnimationEncoder(format, encoding, fd, encoder); !opened.ok())
            return opened;
        QImage pending; // the picture whose time is known once the next one starts
        int pendingFirst = 0;
        for (int k = 0; k < frames; ++k) {
            if (!session.stepFrame(std::min(kReadAhead, frames - k))) {
                if (session.error())
                    return ErrorStatus(session.errorText().message.toStdString());
                break; // the program ended
            }
            if (session.frameError() && result.frameError.empty())
                result.frameError = session.describe(*session.frameError()).message.toStdString();
            if (k % group == 0) {
                if (k > 0) {
                    const int ms =
                        GroupDurationMs(pendingFirst, k - pendingFirst, frameMs, info.unitMs);
                    if (Status added = encoder->addFrame(pending, ms); !added.ok())
                        return added;
                }
                RenderPage(pending, page, session.character(), &pictures, background);
                pendingFirst = k;
            }
            result.frames = k + 1;
            if (progress && !progress(result.frames)) {
                result.cancelled = true;
                return RefusalStatus("キャンセルしました");
            }
        }
        if (result.frames == 0)
            return RefusalStatus("書き出すコマがありません");
        const int last =
            GroupDurationMs(pendingFirst, result.frames - pendingFirst, frameMs, info.unitMs);
        if (Status added = encoder->addFrame(pending, std::max(shortestLast, last)); !added.ok())
            return added;
        return encoder->finish();
    };
    result.status = WriteFileSafelyFrom(path, encode);
    if (result.cancelled)
        result.status = {};
    return result;
}

} // namespace runivo
