// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_copy.h"

#include "model/file_errors.h"
#include "model/safe_file.h"
#include "platform/platform.h"
#include "platform/show_status.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace runivo {

namespace {

std::string FileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The README's first line without its "# ", or the folder's name when there is none.
QString TitleOf(const QDir& folder) {
    std::string text;
    const std::string readme = FileSystemPath(folder.filePath(QStringLiteral("README.md")));
    if (ReadFileSafely(readme, text, 4096).ok()) {
        const QString first = QString::fromUtf8(text).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (first.startsWith(QLatin1String("# ")) && first.size() > 2)
            return first.mid(2).trimmed();
    }
    return folder.dirName();
}

QStringList ScriptsIn(const QDir& folder) {
    return folder.entryList({QStringLiteral("*.rnv")}, QDir::Files, QDir::Name);
}

// A name under `parent` that nothing has yet: `name`, then "name (2)" and so on.
QString FreeFolderName(const QDir& parent, const QString& name) {
    QString candidate = name;
    for (int n = 2; QFileInfo::exists(parent.filePath(candidate)); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return candidate;
}

// Copies every file of `from` into the new folder `to`; the first failure's message.
std::optional<QString> CopyFiles(const QDir& from, const QDir& to) {
    for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
        std::string bytes;
        Status status = ReadFileSafely(FileSystemPath(from.filePath(name)), bytes);
        if (status.ok())
            status = WriteFileSafely(FileSystemPath(to.filePath(name)), bytes);
        if (!status.ok())
            return QString::fromStdString(status.message);
    }
    return std::nullopt;
}

void ShowCopyFailure(const QString& target, const QString& reason) {
    ShowStatus(RefusalStatus(
        QCoreApplication::translate("SampleCopy", "サンプルを %1 にコピーできません（%2）")
            .arg(target, reason)
            .toStdString()));
}

} // namespace

QString SamplesFolder(const QString& executablePath) {
    return QDir::cleanPath(QFileInfo(executablePath).absolutePath() +
                           QStringLiteral("/../share/runivo-editor/samples"));
}

QList<Sample> SamplesBeside(const QString& executablePath) {
    QList<Sample> samples;
    const QDir root(SamplesFolder(executablePath));
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(root.filePath(name));
        if (!ScriptsIn(folder).isEmpty())
            samples.append({TitleOf(folder), folder.absolutePath()});
    }
    return samples;
}

QString SampleCopiesFolder() {
    return QDir(platform().documentsFolder()).filePath(QStringLiteral("Runivo サンプル"));
}

std::optional<QString> CopySampleForUser(const Sample& sample) {
    const QDir from(sample.folder);
    const QStringList scripts = ScriptsIn(from);
    const QString copies = SampleCopiesFolder();
    if (scripts.isEmpty()) {
        ShowCopyFailure(copies, QString::fromUtf8(kNotFoundMessage));
        return std::nullopt;
    }
    const QDir parent(copies);
    const QString name = FreeFolderName(parent, from.dirName());
    // mkdir, not mkpath, for the copy itself: it fails rather than share a folder that
    // appeared in the meantime.
    if (!QDir().mkpath(copies) || !parent.mkdir(name)) {
        ShowCopyFailure(copies,
                        QCoreApplication::translate("SampleCopy", "フォルダを作成できません"));
        return std::nullopt;
    }
    QDir to(parent.filePath(name));
    if (const auto failure = CopyFiles(from, to)) {
        to.removeRecursively(); // the folder was made just now: only the copy's own files
        ShowCopyFailure(copies, *failure);
        return std::nullopt;
    }
    return to.filePath(scripts.front());
}

} // namespace runivo
