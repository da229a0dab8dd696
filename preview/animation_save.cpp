// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_save.h"

#include "platform/platform.h"
#include "platform/show_status.h"
#include "playback/animation_export.h"
#include "playback/preview_session.h"

#include <QFile>
#include <QProgressDialog>

namespace runivo {

namespace {

// Saves a script's animation to a file the user picks. The file name decides the format, a session
// plays the script, and ExportAnimation draws on that session while its callback moves the
// progress dialog and carries Cancel back. A step that fails ends the save before the next one
// begins.
const QString kTitle = QStringLiteral("アニメーションを保存");

FileDialogSettings AnimationSaveDialog() {
    QStringList filters;
    for (const AnimationFormatInfo& f : AnimationFormats())
        filters.push_back(QStringLiteral("%1 (*.%2)")
                              .arg(QString::fromUtf8(f.description), QLatin1String(f.suffix)));
    filters.push_back(QStringLiteral("All files (*)"));
    FileDialogSettings settings{QStringLiteral("AnimationSaveDialog"), kTitle, filters,
                                QStringLiteral("gif")};
    settings.confirmReplace = true;
    return settings;
}

} // namespace

bool SaveAnimation(QWidget* parent, const AnimeScript& script, const PictureStore& pictures,
                   const AnimationSaveChoice& choice, int progressDelayMs) {
    const std::optional<QString> chosen = platform().chooseSaveFile(AnimationSaveDialog());
    if (!chosen)
        return false;
    const std::string path = QFile::encodeName(*chosen).toStdString();
    // Only the name counts here, not the filter picked in the dialog. A name that gives no format
    // stops the save before the script is loaded.
    const std::optional<AnimationFormat> format = FormatForFile(path);
    if (!format) {
        ShowStatus(UnknownFormatStatus());
        return false;
    }
    // A session of its own, so that the preview keeps its place.
    PreviewSession session;
    if (const Status loaded = session.load(script); !loaded.ok()) {
        ShowStatus(loaded);
        return false;
    }
    QProgressDialog progress(QStringLiteral("アニメーションを書き出しています ..."),
                             QStringLiteral("キャンセル"), 0, choice.frames, parent);
    progress.setWindowTitle(kTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    progress.setAutoReset(false);
    // Random numbers are the engine's own, as in the preview.
    AnimationSettings settings{choice.pageSize, choice.frames, std::nullopt};
    settings.transparent = choice.transparent;
    settings.scriptFile = script.fileName;
    const ExportResult result =
        ExportAnimation(session, pictures, *format, settings, path, [&progress](int done) {
            // For a modal dialog setValue also handles waiting events, so a click on Cancel is
            // seen before wasCanceled is read on the next line.
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    progress.close();
    // The export's own answer is asked, not the dialog's: QProgressDialog takes a close as a
    // cancel, so after close() its flag would be set even for a full run.
    if (result.cancelled)
        return false;
    if (!result.status.ok()) {
        ShowStatus(result.status);
        return false;
    }
    return true;
}

} // namespace runivo
