// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"
#include "model/anime_script.h"

#include <QString>
#include <string>

namespace runivo {

// The three ways of delivering the generated program. Each stops at the generator's
// refusal or at the first file error, after showing its message; none changes the script.
// The clipboard and the new page come in both programs, with the same checks and messages.
void CopyScriptToClipboard(const AnimeScript& script, Dialect dialect = Dialect::Exact);
void WriteNewHtmlPage(const AnimeScript& script, Dialect dialect = Dialect::Exact);
void WriteAndOpenTestPage(const AnimeScript& script);

// The folder an untitled script's pages and pictures go to on this desktop: the program's
// own folder where the user may write it, else the user's documents folder.
std::string UntitledScriptFolder();

// Where the test page's template is read from: the working folder's testsrc.txt, else the
// one installed beside the program (<exe dir>/../share/runivo-editor/), else the bare name
// (which then fails to open and is named in the message).
QString TemplatePath(const QString& executablePath);

} // namespace runivo
