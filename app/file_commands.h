// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/script_document.h"
#include "model/anime_script.h"
#include "platform/platform.h"

#include <QString>
#include <string>

namespace runivo {

enum class SaveOutcome {
    Written,
    Cancelled, // the user cancelled the save dialog
    Failed,    // a file error, already shown
};

enum class QueryResult {
    GoOn,
    Stop,   // the user cancelled the question or the save dialog
    Failed, // saving met a file error, already shown
};

// The script dialogs open in the folder of `scriptFile` (the script's file name, empty while
// it is untitled) or else in the documents folder; the save dialog offers the script's name.
FileDialogSettings ScriptSaveDialog(const std::string& scriptFile);
FileDialogSettings ScriptOpenDialog(const std::string& scriptFile);

// Saves under `name`, or asks for a name first when it is empty (the chosen name becomes
// the document's file name even if writing then fails). Once written, the document's
// current state is its saved state.
SaveOutcome SaveScript(ScriptDocument& document, const std::string& name);

// Reads the file `path` (the file system's bytes) into `script`, which the caller has reset.
// Returns false after showing the file error; the script then stays as reset.
bool LoadScript(AnimeScript& script, const std::string& path);

// Tells the user which texts of an opened script no output may write, if any: the script
// stays as it is, for the user to mend them in their dialogs.
void TellUnusableTexts(const ScriptContent& script);

// Asks whether to save unsaved changes; GoOn when the caller may drop the script.
QueryResult QuerySave(ScriptDocument& document);

} // namespace runivo
