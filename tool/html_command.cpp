// runivo-tool html FILE.rnv [--out DIR]: writes newpage.htm as the editor's "new HTML file"
// command does, next to the script file unless DIR is given, and prints its full name.
#include "command.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

int runHtml(const Invocation& call) {
    Lines program;
    if (const int code = GenerateFromFile(call.file(), program); code != kExitOk)
        return code;
    const std::optional<std::string> outDir = call.value("out");
    // The script's own name is never empty here, so the executable's folder is not needed.
    std::string folder = outDir ? *outDir : OutputFolder(call.file(), {});
    if (outDir && folder.back() != '/')
        folder += '/';
    const std::string target = folder + kNewPageName;
    if (const Status status = WriteLines(target, NewPageLines(program)); !status.ok())
        return PrintStatus(status);
    std::fprintf(stdout, "%s\n", target.c_str());
    return FinishOutput();
}

const Registration registration{
    {"html",
     {"FILE.rnv"},
     "Writes newpage.htm as \"新規HTMLファイルに作成\" does and prints its full name.",
     {{"out", "DIR", "the folder to write into instead of the script file's own"}},
     runHtml}};

} // namespace

} // namespace runivo::tool
