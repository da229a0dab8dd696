// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool testpage --template FILE [--out DIR] FILE.rnv: writes testpage.htm from the
// template as the editor's "テスト" command does, without opening a browser, and prints its
// full name.
#include "command.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "model/output_path.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

int RunTestPage(const Invocation& call) {
    const std::optional<std::string> templatePath = call.value("template");
    if (!templatePath)
        return UsageError(call, "--template がありません");
    Lines program;
    if (const int code = GenerateFromFile(call.file(), program); code != kExitOk)
        return code;
    Lines templateLines;
    if (const Status status = ReadLines(*templatePath, *templatePath, templateLines); !status.ok())
        return PrintStatus(status);
    const std::string target = OutputPath({call.file(), {}, call.value("out")}, kTestPageName);
    if (const Status status = WriteLines(target, TestPageLines(std::move(templateLines), program));
        !status.ok())
        return PrintStatus(status);
    std::fprintf(stdout, "%s\n", target.c_str());
    return FinishOutput();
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
