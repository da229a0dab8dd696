// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/dialect.h"
#include "model/anime_script.h"
#include "model/status.h"
#include "outputs/page_outputs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runivo::tool {

class Invocation;

// Reads a script file into a reset script; on an error, prints it with PrintStatus and
// returns false.
bool ReadScript(const std::string& path, AnimeScript& script);

// The --dialect option: "exact" (also when it is not given) or "current"; nothing for any
// other value.
inline constexpr char kDialectOption[] = "dialect";
std::optional<Dialect> DialectOption(const std::optional<std::string>& value);
// What is wrong with the --dialect value of `call` that DialectOption refused.
std::string DialectProblem(const Invocation& call);

// Prints one line on stderr. A message may quote a script file's text or a file name, so
// its control characters are shown as escapes (VisibleControls) rather than sent to the
// terminal.
void PrintMessage(std::string_view text);

// Prints a failure as the editor would word it (the message and "。") on stderr and returns
// kExitFailure.
int PrintStatus(const Status& status);

// Writes code page 932 bytes to stdout as UTF-8; with `visibleControls`, their control
// characters as escapes (VisibleControls), for a terminal.
void PrintCp932(std::string_view bytes, bool visibleControls = false);

// Ends a page's command: its failure printed (kExitFailure), or its path printed on stdout
// and FinishOutput's code.
int PrintPagePath(const PageOutput& page);

// Ends a command's output: kExitOk once everything written to stdout has got there, else
// kExitFailure with a message on stderr (a full device, a closed pipe).
int FinishOutput();

} // namespace runivo::tool
