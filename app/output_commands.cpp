// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_commands.h"

#include "codec/cp932_codec.h"
#include "codec/page_file.h"
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "model/output_path.h"
#include "platform/platform.h"
#include "platform/show_status.h"
#include "playback/trial_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

namespace runivo {

namespace {

// The program's lines, or nothing after the generator's or the trial start's refusal has
// been shown.
std::optional<Lines> GenerateProgram(const AnimeScript& script, Dialect dialect = Dialect::Exact) {
    Lines program;
    Status status = GenerateScript(script, program, dialect);
    if (status.ok())
        status = TrialStart(script);
    if (!status.ok()) {
        ShowStatus(status);
        return std::nullopt;
    }
    return program;
}

// Where the outputs of this script go.
OutputPlace ScriptOutputPlace(const AnimeScript& script) {
    return {script.fileName, UntitledScriptFolder(), std::nullopt};
}

// The id of the picture element the current program looks up; the exact one has none.
std::string PictureIdFor(const AnimeScript& script, Dialect dialect) {
    return dialect == Dialect::Current ? PictureElementId(script) : std::string();
}

bool ShowIfFailed(const Status& status) {
    ShowStatus(status);
    return !status.ok();
}

} // namespace

std::string UntitledScriptFolder() {
    return UntitledOutputFolder(QFile::encodeName(platform().executablePath()).toStdString(),
                                QFile::encodeName(platform().documentsFolder()).toStdString());
}

QString TemplatePath(const QString& executablePath) {
    const QString here = QDir::current().filePath(QString::fromLatin1(kTemplateName));
    if (QFileInfo::exists(here))
        return here;
    const QString installed = QFileInfo(executablePath).absolutePath() +
                              QStringLiteral("/../share/runivo-editor/") +
                              QString::fromLatin1(kTemplateName);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QString::fromLatin1(kTemplateName);
}

void CopyScriptToClipboard(const AnimeScript& script, Dialect dialect) {
    const auto program = GenerateProgram(script, dialect);
    if (!program)
        return;
    platform().setClipboardText(
        FromCp932(TextOfList(ClipboardLines(*program, dialect, PictureIdFor(script, dialect)))));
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
    const auto program = GenerateProgram(script, dialect);
    if (!program)
        return;
    const std::string path = OutputPath(ScriptOutputPlace(script), kNewPageName);
    if (ShowIfFailed(WriteLines(path, NewPageFile(script, *program, dialect))))
        return;
    platform().showPlain(
        QCoreApplication::translate("OutputCommands",
                                    "スクリプトを組み込んだ新規HTMLファイルを作成しました。") +
        QLatin1Char('\r') + QLatin1Char('(') + QFile::decodeName(path.c_str()) + QLatin1Char(')'));
}

void WriteAndOpenTestPage(const AnimeScript& script) {
    const auto program = GenerateProgram(script);
    if (!program)
        return;
    Lines templateLines;
    const QString templatePath = TemplatePath(platform().executablePath());
    if (ShowIfFailed(
            ReadLines(QFile::encodeName(templatePath).toStdString(), kTemplateName, templateLines)))
        return;
    const std::string path = OutputPath(ScriptOutputPlace(script), kTestPageName);
    if (ShowIfFailed(WriteLines(path, TestPageLines(std::move(templateLines), *program))))
        return;
    // The desktop resolves no bare names against a working folder, so it gets the full path.
    platform().openDocument(QFile::decodeName(path.c_str()));
}

} // namespace runivo
