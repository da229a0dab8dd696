// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_commands.h"

#include "codec/cp932_codec.h"
#include "generator/output_pages.h"
#include "outputs/clipboard_text.h"
#include "outputs/page_outputs.h"
#include "platform/platform.h"
#include "platform/show_status.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

namespace runivo {

namespace {

// Where the outputs of this script go.
OutputPlace ScriptOutputPlace(const AnimeScript& script) {
    return {script.fileName, UntitledScriptFolder(), std::nullopt};
}

// Hands the status to ShowStatus whether it succeeded or not; true tells the calling command to
// stop there.
bool ShowIfFailed(const Status& status) {
    ShowStatus(status);
    return !status.ok();
}

} // namespace

std::string UntitledScriptFolder() {
    // Both paths are passed as bytes in the file system's encoding, the form in which this file
    // hands paths to the generator and gets them back; decodeName turns them into text again for
    // messages.
    return UntitledOutputFolder(QFile::encodeName(platform().executablePath()).toStdString(),
                                QFile::encodeName(platform().documentsFolder()).toStdString());
}

QString TemplatePath(const QString& executablePath) {
    // QDir::current() is asked on each call, so a change of working folder can change which
    // template the next test page uses.
    const QString here = QDir::current().filePath(QString::fromLatin1(kTemplateName));
    if (QFileInfo::exists(here))
        return here;
    // For an executable in /opt/x/bin this gives /opt/x/bin/../share/runivo-editor/ plus the
    // template's name.
    const QString installed = QFileInfo(executablePath).absolutePath() +
                              QStringLiteral("/../share/runivo-editor/") +
                              QString::fromLatin1(kTemplateName);
    // Existence is tested on the path as built, and cleanPath then removes the ".." by text alone,
    // giving /opt/x/share/runivo-editor/ in that example.
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QString::fromLatin1(kTemplateName);
}

void CopyScriptToClipboard(const AnimeScript& script, Dialect dialect) {
    const ClipboardOutput output = ClipboardText(script, dialect);
    // A failed status leaves before the clipboard is touched, so the user's earlier clipboard
    // content survives a refusal.
    if (ShowIfFailed(output.status))
        return;
    // The generated text is code page 932 bytes and becomes Unicode only here, on its way to the
    // clipboard.
    platform().setClipboardText(FromCp932(output.text));
    // The current program runs from anywhere in the page, but its picture must stand where
    // the program's positions are measured from.
    const QString where =
        dialect == Dialect::Current
            ? QCoreApplication::translate("OutputCommands",
                                          "全体をページに貼り付け、最後のimgの行はbodyの直下"
                                          "（位置を指定した要素の外）に置いて下さい。")
            : QCoreApplication::translate("OutputCommands", "bodyタグの外側にペーストして下さい。");
    platform().showPlain(QCoreApplication::translate(
                             "OutputCommands", "クリップボードにスクリプトをコピーしました。") +
                         QLatin1Char('\r') + where);
}

void WriteNewHtmlPage(const AnimeScript& script, Dialect dialect) {
    const PageOutput page = WriteNewPage(script, ScriptOutputPlace(script), dialect);
    // The path is read only after this check, so the success message names a page that was
    // written.
    if (ShowIfFailed(page.status))
        return;
    platform().showPlain(
        QCoreApplication::translate("OutputCommands",
                                    "スクリプトを組み込んだ新規HTMLファイルを作成しました。") +
        QLatin1Char('\r') + QLatin1Char('(') + QFile::decodeName(page.path.c_str()) +
        QLatin1Char(')'));
}

void WriteAndOpenTestPage(const AnimeScript& script) {
    // The template is looked up afresh for each test page, so one placed in the working folder
    // while the editor runs is picked up next time.
    const QString templatePath = TemplatePath(platform().executablePath());
    const PageOutput page =
        WriteTestPage(script, ScriptOutputPlace(script),
                      QFile::encodeName(templatePath).toStdString(), kTemplateName);
    if (ShowIfFailed(page.status))
        return;
    // The desktop resolves no bare names against a working folder, so it gets the full path.
    const QString pagePath = QFile::decodeName(page.path.c_str());
    // The handler holds its own copy of the path, so it stays valid however late the handler is
    // called. By then the page is already written, and a failure to open it leaves the file in
    // place for the user to open by hand.
    platform().openDocument(pagePath, [pagePath] {
        ShowStatus(ErrorStatus(
            QCoreApplication::translate(
                "OutputCommands", "テストページ %1 を作成しましたが、ブラウザを開けませんでした")
                .arg(pagePath)
                .toStdString()));
    });
}

} // namespace runivo
