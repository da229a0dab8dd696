// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_commands.h"

#include "model/script_file.h"
#include "platform/show_status.h"

#include <QCoreApplication>
#include <QFile>

namespace runivo {

namespace {

FileDialogSettings ScriptDialog(const QString& key, const QString& title) {
    return FileDialogSettings{
        key,
        title,
        {QStringLiteral("Runivofile (*.rnv)"), QStringLiteral("All files (*)")},
        QStringLiteral("rnv")};
}

} // namespace

FileDialogSettings ScriptSaveDialog() {
    return ScriptDialog(QStringLiteral("SaveDialog1"),
                        QCoreApplication::translate("FileCommands", "名前を付けて保存"));
}

FileDialogSettings ScriptOpenDialog() {
    return ScriptDialog(QStringLiteral("OpenDialog1"),
                        QCoreApplication::translate("FileCommands", "ファイルを開く"));
}

SaveOutcome SaveScript(AnimeScript& script, const std::string& name) {
    if (name.empty()) {
        const auto chosen = platform().chooseSaveFile(ScriptSaveDialog());
        if (!chosen)
            return SaveOutcome::Cancelled;
        script.fileName = QFile::encodeName(*chosen).toStdString();
    }
    if (const Status status = WriteScriptFile(script.fileName, script); !status.ok()) {
        ShowStatus(status);
        return SaveOutcome::Failed;
    }
    script.modified = false;
    return SaveOutcome::Written;
}

bool LoadScript(AnimeScript& script, const std::string& path) {
    if (const Status status = ReadScriptFile(path, script); !status.ok()) {
        ShowStatus(status);
        return false;
    }
    return true;
}

QueryResult QuerySave(AnimeScript& script) {
    if (!script.modified)
        return QueryResult::GoOn;
    switch (platform().askYesNoCancel(
        QCoreApplication::translate("FileCommands", "現在のスクリプトを保存しますか？"))) {
    case SaveAnswer::Yes:
        switch (SaveScript(script, script.fileName)) {
        case SaveOutcome::Written:
            return QueryResult::GoOn;
        case SaveOutcome::Cancelled:
            return QueryResult::Stop;
        case SaveOutcome::Failed:
            return QueryResult::Failed;
        }
        break;
    case SaveAnswer::No:
        return QueryResult::GoOn;
    case SaveAnswer::Cancel:
        break;
    }
    return QueryResult::Stop;
}

} // namespace runivo
