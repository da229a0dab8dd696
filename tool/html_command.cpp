// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool html FILE.rnv [--out DIR] [--dialect current]: writes newpage.htm as the
// editor's "new HTML file" command (or its twin for today's browsers) does, next to the
// script file unless DIR is given, and prints its full name.
#include "command.h"
#include "outputs/page_outputs.h"
#include "tool_io.h"

namespace runivo::tool {

namespace {

int RunHtml(const Invocation& call) {
    const std::optional<Dialect> dialect = DialectOption(call.value(kDialectOption));
    if (!dialect)
        return UsageError(call, DialectProblem(call));
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    return PrintPagePath(WriteNewPage(script, {call.file(), {}, call.value("out")}, *dialect));
}

const Registration registration{
    {"html",
     {"FILE.rnv"},
     "Writes newpage.htm as \"新規HTMLファイルに作成\" does and prints its full name.",
     {{"out", "DIR", "the folder to write into instead of the script file's own"},
      {kDialectOption, "current", "current writes the page for today's browsers"}},
     RunHtml}};

} // namespace

} // namespace runivo::tool
