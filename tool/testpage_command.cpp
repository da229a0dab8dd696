// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool testpage --template FILE [--out DIR] FILE.rnv: writes testpage.htm from the
// template as the editor's "テスト" command does, without opening a browser, and prints its
// full name.
#include "command.h"
#include "outputs/page_outputs.h"
#include "tool_io.h"

namespace runivo::tool {

namespace {

int RunTestPage(const Invocation& call) {
    const std::optional<std::string> templatePath = call.value("template");
    if (!templatePath)
        return UsageError(call, "--template がありません");
    AnimeScript script;
    if (!ReadScript(call.file(), script))
        return kExitFailure;
    return PrintPagePath(
        WriteTestPage(script, {call.file(), {}, call.value("out")}, *templatePath, *templatePath));
}

const Registration registration{
    {"testpage",
     {"FILE.rnv"},
     "Writes testpage.htm from a template as \"テスト\" does, without opening a browser, and "
     "prints its full name.",
     {{"template", "FILE", "the template, the beginning of the page (needed)"},
      {"out", "DIR", "the folder to write into instead of the script file's own"}},
     RunTestPage}};

} // namespace

} // namespace runivo::tool
