#include "gif_save.h"

#include "gif_export.h"
#include "platform/platform.h"
#include "preview_session.h"

#include <QFile>
#include <QProgressDialog>

namespace runivo {

namespace {

FileDialogSettings GifSaveDialog() {
    return FileDialogSettings{QStringLiteral("GifSaveDialog"),
                              QStringLiteral("GIFに保存"),
                              {QStringLiteral("GIF画像 (*.gif)"), QStringLiteral("All files (*)")},
                              QStringLiteral("gif")};
}

void ShowStatus(const Status& status) {
    const QString message = QString::fromStdString(status.message);
    if (status.kind == StatusKind::Refusal)
        platform().showPlain(message + QStringLiteral("。"));
    else
        platform().showError(message);
}

} // namespace

bool SaveGif(QWidget* parent, const AnimeScript& script, const PictureStore& pictures,
             QSize pageSize, int frames, int progressDelayMs) {
    const std::optional<QString> chosen = platform().chooseSaveFile(GifSaveDialog());
    if (!chosen)
        return false;
    // A session of its own, so that the preview keeps its place.
    PreviewSession session;
    if (const GenerateResult generated = session.load(script); !generated) {
        platform().showPlain(QString::fromStdString(generated.message));
        return false;
    }
    QProgressDialog progress(QStringLiteral("GIFを書き出しています ..."),
                             QStringLiteral("キャンセル"), 0, frames, parent);
    progress.setWindowTitle(QStringLiteral("GIFに保存"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    progress.setAutoReset(false);
    const GifResult result =
        ExportGif(session, pictures, GifSettings{pageSize, frames},
                  QFile::encodeName(*chosen).toStdString(), [&progress](int done) {
                      progress.setValue(done);
                      return !progress.wasCanceled();
                  });
    progress.close();
    if (result.cancelled)
        return false;
    if (!result.status.ok()) {
        ShowStatus(result.status);
        return false;
    }
    return true;
}

} // namespace runivo
