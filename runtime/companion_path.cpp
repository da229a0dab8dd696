// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion_path.h"

#include <QFileInfo>

namespace runivo {

// Builds candidate paths from the running executable's folder and returns the first that is a file
// usable for the wanted kind, with links and ".." resolved.
QString CompanionPath(const QString& name, CompanionKind kind) {
    // The running program's own file, known without an application object.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe"))
                               .canonicalFilePath()
                               .section(QLatin1Char('/'), 0, -2);
    const QString candidates[] = {
        folder + QLatin1Char('/') + name,
        folder + QStringLiteral("/../libexec/runivo-editor/") + name,
        folder + QStringLiteral("/../bin/") + name,
    };
    for (const QString& candidate : candidates) {
        const QFileInfo found(candidate);
        if (found.isFile() && (kind == CompanionKind::Module || found.isExecutable()))
            return found.canonicalFilePath();
    }
    // Returned without a check and not made canonical, so a result is no proof that the file
    // exists.
    return candidates[0];
}

} // namespace runivo
