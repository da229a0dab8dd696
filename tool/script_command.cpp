// runivo-tool script FILE.rnv [--encoding cp932]: prints the text that the editor's
// "copy to the clipboard" command puts on the clipboard.
#include "command.h"
#include "generator/output_pages.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

struct ScriptArgs {
    std::string path;
    bool cp932 = false;
};

bool parse(const std::vector<std::string>& args, ScriptArgs& out) {
    return parseFileAndOption(
        args, "--encoding",
        [&out](const std::string& value) {
            if (value == "cp932")
                out.cp932 = true;
            else if (value == "utf-8" || value == "utf8")
                out.cp932 = false;
            else
                return false;
            return true;
        },
        out.path);
}

int runScript(const std::vector<std::string>& args) {
    ScriptArgs options;
    if (!parse(args, options))
        return usageError();
    Lines program;
    if (const int code = generateFromFile(options.path, program); code != kExitOk)
        return code;
    const std::string text = TextOfList(ClipboardLines(program));
    if (options.cp932)
        std::fwrite(text.data(), 1, text.size(), stdout);
    else
        printCp932(text);
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}

const Registration registration{{"script", "script FILE.rnv [--encoding cp932]", runScript}};

} // namespace

} // namespace runivo::tool
