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
        Usage,     // anything else: print the usage on standard error, exit 2
    };
    Action action = Action::Edit;
    // The script, as the exact bytes given, made absolute against the working folder.
    std::string script;
};

// Reads the command line `words`: one word per argument, each byte of it one Latin-1
// character (`CommandLineWords`, codec/command_line_words.h), the program's name first. A file name
// that starts with "-" follows "--"; an empty file name means none; of several file names the
// editor opens the first, as a file manager gives them.
EditorCommandLine ReadEditorCommandLine(const QStringList& words);

// The text --help prints.
std::string EditorUsageText();

} // namespace runivo
