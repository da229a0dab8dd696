// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool html FILE.rnv [--out DIR] [--dialect current]: writes newpage.htm as the
// editor's "new HTML file" command (or its twin for today's browsers) does, next to the
// script file unless DIR is given, and prints its full name.
#include "codec/page_file.h"
#include "command.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "model/output_path.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

int RunHtml(const Invocation& call) {
    const std::optional<Dialect> dialect = DialectOption(call.value(kDialectOption));
    if (!dialect)
        return UsageError(call, DialectProblem(call));
    AnimeScript script;
    Lines program;
    if (const int code = GenerateFromFile(call.file(), *dialect, script, program); code != kExitOk)
        return code;
    const std::string target = OutputPath({call.file(), {}, call.value("out")}, kNewPageName);
    const Lines page = NewPageFile(script, program, *dialect);
    if (const Status status = WriteLines(target, page); !status.ok())
        return PrintStatus(status);
    std::fprintf(stdout, "%s\n", target.c_str());
    return FinishOutput();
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
