// SPDX-License-Identifier: GPL-3.0-or-later
#include "self_check.h"

#include "app/forms.h"
#include "app/output_commands.h"
#include "app/sample_copy.h"
#include "app/unit1_main_window.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "platform/help_viewer.h"
#include "platform/qt_platform.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

namespace runivo {

namespace {

// Stands in front of the platform in use for the length of a check: message boxes and
// questions are kept as text (a question is answered Cancel), everything else goes on to
// the platform behind it.
class MessageRecorder : public Platform {
  public:
    // m_inner has to be bound before installPlatform runs: taken afterwards, platform() would give
    // this recorder and each forwarded call would come back to itself.
    MessageRecorder() : m_inner(platform()) { installPlatform(this); }
    ~MessageRecorder() override { installPlatform(&m_inner); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList messages;

    void showError(const QString& text) override { messages << text; }
    void showPlain(const QString& text) override { messages << plainBoxText(text); }
    // Answers at once, so that a question cannot hold up a check that runs without a user. The
    // text is still kept, so a question asked while the script opens fails that check.
    SaveAnswer askYesNoCancel(const QString& text) override {
        messages << text;
        return SaveAnswer::Cancel;
    }
    std::optional<QString> chooseOpenFile(const FileDialogSettings& settings) override {
        return m_inner.chooseOpenFile(settings);
    }
    std::optional<QString> chooseSaveFile(const FileDialogSettings& settings) override {
        return m_inner.chooseSaveFile(settings);
    }
    std::optional<QColor> chooseColour(const QColor& initial) override {
        return m_inner.chooseColour(initial);
    }
    void setClipboardText(const QString& text) override { m_inner.setClipboardText(text); }
    void openDocument(const QString& path, std::function<void()> failed) override {
        m_inner.openDocument(path, std::move(failed));
    }
    void showHelp(int context) override { m_inner.showHelp(context); }
    void confinePointer(QWidget* owner, const QRect& screenRect) override {
        m_inner.confinePointer(owner, screenRect);
    }
    void releasePointer() override { m_inner.releasePointer(); }
    void movePointer(const QPoint& screenPoint) override { m_inner.movePointer(screenPoint); }
    QString executablePath() const override { return m_inner.executablePath(); }
    QString documentsFolder() const override { return m_inner.documentsFolder(); }

  private:
    // Not owned: the platform behind has to outlive the recorder, which hands it back in its
    // destructor.
    Platform& m_inner;
};

// The outcome of one check. The line goes into the report whether the check passed or not; only ok
// affects the overall result.
struct Check {
    bool ok;
    QString line;
};

// OpenScriptFile returns nothing, so a failure is recognised by the messages it leaves in the
// recorder. The recorder therefore has to be in place and still empty when this starts.
Check CheckScript(Tmain& main, const QString& path, MessageRecorder& recorder) {
    main.OpenScriptFile(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
    if (!recorder.messages.isEmpty())
        return {false, QStringLiteral("script: ") + recorder.messages.join(QLatin1Char(' '))};
    return {true, QStringLiteral("script: %1 (%2 lines in the listing)")
                      .arg(QFileInfo(path).absoluteFilePath())
                      .arg(main.ListBox1()->count())};
}

// A path from TemplatePath that is not absolute counts as a template that was not found. One that
// is found is also read, and a file without lines fails like an unreadable one.
Check CheckTemplate() {
    const QString path = TemplatePath(platform().executablePath());
    if (!QFileInfo(path).isAbsolute())
        return {false, QStringLiteral("template: %1 not found").arg(path)};
    Lines lines;
    const auto status = ReadLines(QFile::encodeName(path).toStdString(), kTemplateName, lines);
    if (!status.ok() || lines.empty())
        return {false, QStringLiteral("template: %1 unreadable or empty").arg(path)};
    return {true, QStringLiteral("template: %1 (%2 lines)").arg(path).arg(lines.size())};
}

// Where an untitled script's pages and pictures go from where the program is: beside it
// only where the user may write there.
Check CheckUntitledFolder() {
    // Passes in every case: the folder is reported for information and cannot change the exit
    // status.
    return {true, QStringLiteral("untitled pages: %1")
                      .arg(QFile::decodeName(QByteArray::fromStdString(UntitledScriptFolder())))};
}

// The samples that "サンプルを開く" lists, where the program looks for them.
Check CheckSamples() {
    const QString executable = platform().executablePath();
    const QList<Sample> samples = SamplesBeside(executable);
    if (samples.isEmpty())
        return {false, QStringLiteral("samples: none in %1").arg(SamplesFolder(executable))};
    return {true,
            QStringLiteral("samples: %1 in %2").arg(samples.size()).arg(SamplesFolder(executable))};
}

// Every topic built into the program, shown in the help window as its "ヘルプ" buttons
// would show it.
Check CheckHelp() {
    // The digits are the help context: "topic-12.html" gives 12. Files with other names are
    // skipped and count neither as shown nor as missing.
    static const QRegularExpression topicName(QStringLiteral("^topic-(\\d+)\\.html$"));
    QStringList missing;
    int shown = 0;
    const QStringList files = QDir(QStringLiteral(":/help")).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const auto match = topicName.match(file);
        if (!match.hasMatch())
            continue;
        const int context = match.captured(1).toInt();
        showHelpTopic(context);
        const QTextBrowser* browser = helpBrowser();
        // The address shows that the browser really moved to this topic instead of staying on the
        // one before, and the text shows that the page is not blank.
        if (browser && browser->source() == helpTopicUrl(context) &&
            !browser->document()->toPlainText().trimmed().isEmpty())
            ++shown;
        else
            missing << file;
    }
    // Without this test an empty help folder would pass, since nothing would be listed as missing
    // either.
    if (shown == 0)
        return {false, QStringLiteral("help: no topics found")};
    if (!missing.isEmpty())
        return {false, QStringLiteral("help: cannot show %1").arg(missing.join(QLatin1Char(' ')))};
    return {true, QStringLiteral("help: %1 topics").arg(shown)};
}

} // namespace

SelfCheckReport CheckInstallation(Tmain& main, const QString& scriptPath) {
    MessageRecorder recorder;
    SelfCheckReport report;
    // The braced list is evaluated from left to right and completely before the loop starts. The
    // script is thus checked first, while the recorder is empty, and a failed check does not keep
    // the later ones from running.
    for (const Check& check : {CheckScript(main, scriptPath, recorder), CheckTemplate(),
                               CheckHelp(), CheckSamples(), CheckUntitledFolder()}) {
        // Once false, ok stays false, whatever the later checks give.
        report.ok = report.ok && check.ok;
        report.lines << check.line;
    }
    return report;
}

int RunSelfCheck(const QString& scriptPath) {
    // Declared before the forms, so that it is destroyed after them.
    QtPlatform desktop;
    Forms forms;
    const SelfCheckReport report = CheckInstallation(forms.main(), scriptPath);
    // The lines are written as UTF-8 whatever the locale, and passed as an argument, so that a
    // percent sign in a path is not read as a format.
    for (const QString& line : report.lines)
        std::printf("%s\n", line.toUtf8().constData());
    return report.ok ? 0 : 1;
}

} // namespace runivo
