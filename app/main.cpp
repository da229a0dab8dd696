// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor_command_line.h"
#include "app/self_check.h"
#include "app/startup.h"
#include "codec/command_line_words.h"
#include "program_version.h"

#include <cstdio>
#include <QApplication>
#include <QFile>
#include <string>

namespace {

using runivo::EditorCommandLine;

int Print(std::FILE* stream, const std::string& text, int exitCode) {
    std::fwrite(text.data(), 1, text.size(), stream);
    return std::fflush(stream) == 0 ? exitCode : 1;
}

// --help, --version and a usage error print their text and exit without a window, so that
// they work where there is no display.
bool AnswersWithoutWindow(const EditorCommandLine& line) {
    return line.action == EditorCommandLine::Action::Help ||
           line.action == EditorCommandLine::Action::Version ||
           line.action == EditorCommandLine::Action::Usage;
}

int Answer(const EditorCommandLine& line) {
    switch (line.action) {
    case EditorCommandLine::Action::Help:
        return Print(stdout, runivo::EditorUsageText(), 0);
    case EditorCommandLine::Action::Version:
        return Print(stdout, std::string("runivo-editor ") + runivo::kProgramVersion + "\n", 0);
    default:
        return Print(stderr, runivo::EditorUsageError(line.problem), 2);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (const EditorCommandLine early = runivo::ReadEditorCommandLine(
            runivo::WithoutToolkitOptions(runivo::CommandLineWords(argc, argv)));
        AnswersWithoutWindow(early))
        return Answer(early);
    QApplication app(argc, argv);
    runivo::PrepareApplication(app);
    // Read again once QApplication has taken its own options (-platform, -style …) out of
    // argv, so that those still reach Qt.
    const EditorCommandLine line =
        runivo::ReadEditorCommandLine(runivo::CommandLineWords(argc, argv));
    switch (line.action) {
    case EditorCommandLine::Action::Edit:
        return runivo::RunEditor(app, line.script);
    case EditorCommandLine::Action::SelfCheck:
        return runivo::RunSelfCheck(QFile::decodeName(line.script.c_str()));
    default:
        return Answer(line);
    }
}
