// runivo-tool script FILE.rnv [--encoding cp932]: prints the text that the editor's
// "copy to the clipboard" command puts on the clipboard.
#include "command.h"
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "model/script_file.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

struct ScriptArgs {
    std::string path;
    bool cp932 = false;
};

bool parse(const std::vector<std::string>& args, ScriptArgs& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--encoding") {
            if (i + 1 == args.size())
                return false;
            const std::string& value = args[++i];
            if (value == "cp932")
                out.cp932 = true;
            else if (value == "utf-8" || value == "utf8")
                out.cp932 = false;
            else
                return false;
        } else if (a.empty() || a[0] == '-' || !out.path.empty()) {
            return false;
        } else {
            out.path = a;
        }
    }
    return !out.path.empty();
}

int runScript(const std::vector<std::string>& args) {
    ScriptArgs options;
    if (!parse(args, options))
        return usageError();
    AnimeScript script;
    ResetScript(script);
    if (const FileStatus status = ReadScriptFile(options.path, script); !status.ok())
        return reportFileError(status);
    Lines program;
    if (const GenerateResult result = GenerateScript(script, program); !result) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return kExitFailure;
    }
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
