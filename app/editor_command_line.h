// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string>

namespace runivo {

// What runivo-editor was asked to do by its command line.
struct EditorCommandLine {
    enum class Action {
        Edit,      // start the editor, with `script` open unless it is empty
        SelfCheck, // --self-check FILE.rnv: check an installed copy without a user
        Help,      // --help: print the usage on standard output
        Version,   // --version: print the version on standard output
        Usage,     // anything else: say what is wrong on standard error, exit 2
    };
    Action action = Action::Edit;
    // The script, as the exact bytes given, made absolute against the working folder.
    std::string script;
    // For Usage: what is wrong, in a sentence (UTF-8, without the closing "。").
    std::string problem;
};

// Reads the command line `words`: one word per argument, each byte of it one Latin-1
// character (`CommandLineWords`, codec/command_line_words.h), the program's name first. A file name
// that starts with "-" follows "--"; an empty file name means none; of several file names the
// editor opens the first, as a file manager gives them.
EditorCommandLine ReadEditorCommandLine(const QStringList& words);

// `words` without the toolkit's own options (-platform NAME, -style=NAME, -reverse …),
// which the application object takes out of the command line once it exists: so that the
// command line can be read, and a usage error told, before the window system starts.
QStringList WithoutToolkitOptions(const QStringList& words);

// The text a usage error prints on standard error: the problem's line and a pointer to
// --help.
std::string EditorUsageError(const std::string& problem);

// The text --help prints.
std::string EditorUsageText();

} // namespace runivo
