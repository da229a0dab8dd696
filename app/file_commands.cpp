// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_commands.h"

#include "generator/unusable_texts.h"
#include "model/script_file.h"
#include "platform/show_status.h"

#include <QFile>
#include <QFileInfo>

namespace runivo {

namespace {

// Prepares the script's open and save dialogs, writes and reads script files, and asks about
// unsaved changes. QuerySave goes through SaveScript, which gets a name by way of ScriptSaveDialog
// when it is given none. File errors are shown where they occur, so callers only act on the
// result. File names are bytes in the document and QString in the dialogs, converted by decodeName
// and encodeName.
const QString kAnyScript = QStringLiteral("*.rnv");

FileDialogSettings ScriptDialog(const QString& key, const QString& title,
                                const std::string& scriptFile, bool offerScriptName) {
    const QFileInfo script(QFile::decodeName(scriptFile.c_str()));
    const bool titled = !scriptFile.empty();
    return FileDialogSettings{
        key,
        title,
        {QStringLiteral("Runivofile (*.rnv)"), QStringLiteral("All files (*)")},
        QStringLiteral("rnv"),
        titled ? script.absolutePath() : platform().documentsFolder(),
        titled && offerScriptName ? script.fileName() : kAnyScript};
}

} // namespace

FileDialogSettings ScriptSaveDialog(const std::string& scriptFile) {
    return ScriptDialog(QStringLiteral("SaveDialog1"), QStringLiteral("名前を付けて保存"),
                        scriptFile, true);
}

FileDialogSettings ScriptOpenDialog(const std::string& scriptFile) {
    return ScriptDialog(QStringLiteral("OpenDialog1"), QStringLiteral("ファイルを開く"), scriptFile,
                        false);
}

SaveOutcome SaveScript(ScriptDocument& document, const std::string& name) {
    if (name.empty()) {
        const auto chosen = platform().chooseSaveFile(ScriptSaveDialog(document.fileName()));
        if (!chosen)
            return SaveOutcome::Cancelled;
        document.setFileName(QFile::encodeName(*chosen).toStdString());
    }
    if (const Status status = WriteScriptFile(document.fileName(), document.script());
        !status.ok()) {
        ShowStatus(status);
        return SaveOutcome::Failed;
    }
    // Only after a good write: marked earlier, the document would pass QuerySave with changes that
    // are not on disk.
    document.markSaved();
    return SaveOutcome::Written;
}

bool LoadScript(AnimeScript& script, const std::string& path) {
    if (const Status status = ReadScriptFile(path, script); !status.ok()) {
        ShowStatus(status);
        return false;
    }
    return true;
}

void TellUnusableTexts(const ScriptContent& script) {
    // All the texts go into one message, so the user is told at most once per call.
    if (const std::vector<UnusableText> unusable = UnusableTexts(script); !unusable.empty())
        ShowStatus(RefusalStatus(UnusableTextsMessage(unusable)));
}

QueryResult QuerySave(ScriptDocument& document) {
    if (!document.modified())
        return QueryResult::GoOn;
    switch (platform().askYesNoCancel(QStringLiteral("現在のスクリプトを保存しますか？"))) {
    case SaveAnswer::Yes:
        // An untitled document has an empty name, so SaveScript asks for one, and cancelling there
        // stops the caller too.
        switch (SaveScript(document, document.fileName())) {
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
    // Reached by Cancel and by any value the switches do not handle; stopping keeps the script.
    return QueryResult::Stop;
}

} // namespace runivo
