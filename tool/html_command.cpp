// runivo-tool html FILE.rnv [--out DIR]: writes newpage.htm as the editor's "new HTML file"
// command does, next to the script file unless DIR is given, and prints its full name.
#include "command.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

struct HtmlArgs {
    std::string path;
    std::string outDir;
    bool hasOut = false;
};

bool parse(const std::vector<std::string>& args, HtmlArgs& out) {
    return parseFileAndOption(
        args, "--out",
        [&out](const std::string& value) {
            if (value.empty() || out.hasOut)
                return false;
            out.outDir = value;
            out.hasOut = true;
            return true;
        },
        out.path);
}

int runHtml(const std::vector<std::string>& args) {
    HtmlArgs options;
    if (!parse(args, options))
        return usageError();
    Lines program;
    if (const int code = generateFromFile(options.path, program); code != kExitOk)
        return code;
    // The script's own name is never empty here, so the executable's folder is not needed.
    std::string folder = options.hasOut ? options.outDir : OutputFolder(options.path, {});
    if (options.hasOut && folder.back() != '/')
        folder += '/';
    const std::string target = folder + kNewPageName;
    if (const Status status = WriteLines(target, NewPageLines(program)); !status.ok())
        return PrintStatus(status);
    std::fprintf(stdout, "%s\n", target.c_str());
    return kExitOk;
}

const Registration registration{{"html", "html FILE.rnv [--out DIR]", runHtml}};

} // namespace

} // namespace runivo::tool
