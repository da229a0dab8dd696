// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace runivo {

std::optional<QString> DroppedScriptPath(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("rnv"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // A folder or a device with the suffix would only be refused by the read after the drop
    // looked accepted; a link counts as the file it names.
    if (!info.isFile())
        return std::nullopt;
    return path;
}

} // namespace runivo
