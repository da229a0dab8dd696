// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool script FILE.rnv [--encoding cp932] [--dialect current]: prints the text that
// the editor's "copy to the clipboard" command (or its twin for today's browsers) puts on
// the clipboard.
#include "command.h"
#include "outputs/clipboard_text.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

int RunScript(const Invocation& call) {
    const std::string encoding = call.value("encoding").value_or("utf-8");
    if (encoding != "cp932" && encoding != "utf-8" && encoding != "utf8")
        return UsageError();
    const std::optional<Dialect> dialect = DialectOption(call.value(kDialectOption));
    if (!dialect)
        return UsageError();
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    const ClipboardOutput output = ClipboardText(script, *dialect);
    if (!output.status.ok())
        return PrintStatus(output.status);
    const std::string& text = output.text;
    if (encoding == "cp932")
        std::fwrite(text.data(), 1, text.size(), stdout);
    else
        PrintCp932(text);
    return FinishOutput();
}

const Registration registration{
    {"script",
     {"FILE.rnv"},
     "Prints the text that \"クリップボードに作成\" puts on the clipboard.",
     {{"encoding", "cp932", "cp932 prints the program's own bytes; utf-8 (the default) converts"},
      {kDialectOption, "current", "current writes the program for today's browsers"}},
     RunScript}};

} // namespace

} // namespace runivo::tool
