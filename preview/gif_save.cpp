// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_save.h"

#include "platform/platform.h"
#include "platform/show_status.h"
#include "playback/gif_export.h"
#include "playback/preview_session.h"

#include <QFile>
#include <QProgressDialog>

namespace runivo {

namespace {

// Saves a script as a GIF under a name the user picks. The script is loaded into a session, which
// ExportGif plays for the asked number of frames, and the export's callback moves the progress
// dialog and carries Cancel back.
FileDialogSettings GifSaveDialog() {
    return FileDialogSettings{QStringLiteral("GifSaveDialog"),
                              QStringLiteral("GIFに保存"),
                              {QStringLiteral("GIF画像 (*.gif)"), QStringLiteral("All files (*)")},
                              QStringLiteral("gif")};
}

} // namespace

bool SaveGif(QWidget* parent, const AnimeScript& script, const PictureStore& pictures,
             QSize pageSize, int frames, int progressDelayMs) {
    const std::optional<QString> chosen = platform().chooseSaveFile(GifSaveDialog());
    if (!chosen)
        return false;
    // A session of its own, so that the preview keeps its place.
    PreviewSession session;
    if (const Status loaded = session.load(script); !loaded.ok()) {
        ShowStatus(loaded);
        return false;
    }
    QProgressDialog progress(QStringLiteral("GIFを書き出しています ..."),
                             QStringLiteral("キャンセル"), 0, frames, parent);
    progress.setWindowTitle(QStringLiteral("GIFに保存"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    // An automatic reset would hide the dialog at the last frame, while ExportGif may still be at
    // work; this way it stays until close().
    progress.setAutoReset(false);
    // Random numbers are the engine's own, as in the preview.
    const GifResult result =
        ExportGif(session, pictures, GifSettings{pageSize, frames, std::nullopt},
                  QFile::encodeName(*chosen).toStdString(), [&progress](int done) {
                      progress.setValue(done);
                      // Read after setValue, which for a modal dialog handles waiting events,
                      // among them the click on Cancel.
                      return !progress.wasCanceled();
                  });
    progress.close();
    // A cancel is the user's own choice, so it returns before the status is looked at and shows no
    // message.
    if (result.cancelled)
        return false;
    if (!result.status.ok()) {
        ShowStatus(result.status);
        return false;
    }
    return true;
}

} // namespace runivo
