// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool script FILE.rnv [--encoding cp932] [--dialect current]: prints the text that
// the editor's "copy to the clipboard" command (or its twin for today's browsers) puts on
// the clipboard.
#include "command.h"
#include "model/visible_controls.h"
#include "outputs/clipboard_text.h"
#include "tool_io.h"

#include <cstdio>
#include <string_view>
#include <unistd.h>

namespace runivo::tool {

namespace {

int RunScript(const Invocation& call) {
    const std::string encoding = call.value("encoding").value_or("utf-8");
    if (encoding != "cp932" && encoding != "utf-8" && encoding != "utf8")
        return UsageError(call, "--encoding の値「" + encoding + "」は cp932 か utf-8 です");
    const std::optional<Dialect> dialect = DialectOption(call.value(kDialectOption));
    if (!dialect)
        return UsageError(call, DialectProblem(call));
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    const ClipboardOutput output = ClipboardText(script, *dialect);
    if (!output.status.ok())
        return PrintStatus(output.status);
    // On a terminal the text is read, not kept: the control characters of the file's texts
    // in its lines are shown as escapes, as listing shows them, and only the lines' own ends
    // reach the terminal. Into a file or a pipe its bytes go unchanged.
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    std::string_view rest = output.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        if (encoding != "cp932")
            PrintCp932(line, terminal);
        else {
            const std::string shown =
                terminal ? VisibleControls(line, TextBytes::Cp932) : std::string(line);
            std::fwrite(shown.data(), 1, shown.size(), stdout);
        }
        if (end == std::string_view::npos)
            break;
        std::fputs("\r\n", stdout);
        rest.remove_prefix(end + 2);
    }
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
