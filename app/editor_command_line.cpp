// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor_command_line.h"

#include "codec/command_line_words.h"

#include <filesystem>
#include <QCommandLineParser>

namespace runivo {

namespace {

// The open dialog hands over full paths; a relative name means the starting folder.
std::string AbsoluteScriptPath(const QString& word) {
    std::string path = BytesOfWord(word);
    if (path.front() != '/')
        // The working folder as bytes too: its name need not be valid in the locale's
        // encoding.
        path = std::filesystem::current_path().native() + '/' + path;
    return path;
}

} // namespace

EditorCommandLine ReadEditorCommandLine(const QStringList& words) {
    using Action = EditorCommandLine::Action;
    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption selfCheck(QStringLiteral("self-check"));
    parser.addOptions({help, version, selfCheck});
    if (!parser.parse(words) || parser.optionNames().size() > 1)
        return {Action::Usage, {}};
    QStringList files = parser.positionalArguments();
    files.removeAll(QString());
    if (parser.isSet(help) || parser.isSet(version)) {
        if (!parser.positionalArguments().isEmpty())
            return {Action::Usage, {}};
        return {parser.isSet(help) ? Action::Help : Action::Version, {}};
    }
    if (parser.isSet(selfCheck)) {
        if (files.size() != 1)
            return {Action::Usage, {}};
        return {Action::SelfCheck, AbsoluteScriptPath(files.front())};
    }
    if (files.isEmpty())
        return {Action::Edit, {}};
    return {Action::Edit, AbsoluteScriptPath(files.front())};
}

std::string EditorUsageText() {
    return "usage:\n"
           "  runivo-editor [FILE.rnv]\n"
           "      Starts the editor, with the script FILE.rnv open if one is given; a file\n"
           "      name that starts with \"-\" follows \"--\": runivo-editor -- -cat.rnv\n"
           "  runivo-editor --self-check FILE.rnv\n"
           "      Checks an installed copy without a user: opens the script, looks for the\n"
           "      test page template and the help, prints what it found and exits with 0\n"
           "      when everything was found, 1 otherwise.\n"
           "  runivo-editor --help\n"
           "      Prints this text.\n"
           "  runivo-editor --version\n"
           "      Prints the version.\n";
}

} // namespace runivo
