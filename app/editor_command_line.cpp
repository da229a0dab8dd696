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
    // front() needs a word that is not empty; ReadEditorCommandLine drops empty names before it
    // calls this. Started in /home/u, "cat.rnv" becomes "/home/u/cat.rnv", while a path that
    // begins with a slash is kept as it is.
    if (path.front() != '/')
        // The working folder as bytes too: its name need not be valid in the locale's
        // encoding.
        path = std::filesystem::current_path().native() + '/' + path;
    return path;
}

} // namespace

// The checks run from general to particular: words the parser rejects, then more than one option,
// then the files that go with the option. Nothing is opened or printed here; the caller gets the
// outcome as an action.
EditorCommandLine ReadEditorCommandLine(const QStringList& words) {
    using Action = EditorCommandLine::Action;
    const auto usage = [](std::string problem) {
        return EditorCommandLine{Action::Usage, {}, std::move(problem)};
    };
    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption selfCheck(QStringLiteral("self-check"));
    parser.addOptions({help, version, selfCheck});
    if (!parser.parse(words))
        return usage(ParserProblem(parser, words));
    const QStringList options = parser.optionNames();
    // optionNames lists an option once for each time it was given, so "--help --help" has size 2
    // and gets the first message. Past this check at most one option is left, which is why
    // options[0] can name it below.
    if (options.size() > 1)
        return usage(options[0] == options[1]
                         ? "--" + options[0].toStdString() + " が二度あります"
                         : "--" + options[0].toStdString() + " と --" + options[1].toStdString() +
                               " は一緒に使えません");
    QStringList files = parser.positionalArguments();
    files.removeAll(QString());
    if (parser.isSet(help) || parser.isSet(version)) {
        // Looks at the unfiltered list, so even an empty word after --help is an error, though the
        // same word alone starts the editor without a script.
        if (!parser.positionalArguments().isEmpty())
            return usage("--" + options[0].toStdString() + " にファイル名は要りません");
        return {parser.isSet(help) ? Action::Help : Action::Version, {}, {}};
    }
    if (parser.isSet(selfCheck)) {
        if (files.size() != 1)
            return usage("--self-check にはスクリプトファイルを一つ指定して下さい");
        return {Action::SelfCheck, AbsoluteScriptPath(files.front()), {}};
    }
    if (files.isEmpty())
        return {Action::Edit, {}, {}};
    return {Action::Edit, AbsoluteScriptPath(files.front()), {}};
}

QStringList WithoutToolkitOptions(const QStringList& words) {
    // The options of QGuiApplication, QApplication and the X11 platform, with one dash or
    // two, as the toolkit reads them.
    static const QStringList withValue = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "display",
                                          "geometry",
                                          "style",
                                          "stylesheet",
                                          "name",
                                          "title",
                                          "visual",
                                          "ncols",
                                          "cmap",
                                          "im",
                                          "fn",
                                          "font",
                                          "bg",
                                          "background",
                                          "fg",
                                          "foreground",
                                          "btn",
                                          "button"};
    // Kept apart from withValue because a switch takes no value: listed there, it would swallow
    // the word after it, perhaps the script's name.
    static const QStringList switches = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};
    QStringList kept;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // What follows is file names, so "-style" after "--" is kept; the "--" itself stays for
        // the parser to see.
        if (word == QLatin1String("--")) {
            kept += words.mid(i);
            break;
        }
        // Cuts off a value joined with "=": "--style=fusion" gives "--style", then "style" once
        // the dashes are gone.
        QString name = word.section(QLatin1Char('='), 0, 0);
        // Word 0 is the program's name and is kept whatever it looks like.
        if (i == 0 || !name.startsWith(QLatin1Char('-'))) {
            kept += word;
            continue;
        }
        name.remove(0, name.startsWith(QLatin1String("--")) ? 2 : 1);
        if (name == QLatin1String("qmljsdebugger") || switches.contains(name))
            continue;
        if (withValue.contains(name)) {
            // "-style fusion" drops both words, "-style=fusion" only itself. If the option is the
            // last word, the index just passes the end and the loop stops.
            if (!word.contains(QLatin1Char('=')))
                ++i; // its value
            continue;
        }
        // An option in neither list, such as --help or a misspelt one, goes on to
        // ReadEditorCommandLine to be accepted or refused.
        kept += word;
    }
    return kept;
}

std::string EditorUsageError(const std::string& problem) {
    return "runivo-editor: " + problem + "。\nrunivo-editor --help で使い方を表示します。\n";
}

// The options named here are the three that ReadEditorCommandLine registers; a change to one needs
// the same change in the other.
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
