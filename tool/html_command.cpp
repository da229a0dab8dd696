// runivo-tool html FILE.rnv [--out DIR]: writes newpage.htm as the editor's "new HTML file"
// command does, next to the script file unless DIR is given, and prints its full name.
#include "command.h"
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "model/script_file.h"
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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--out") {
            if (i + 1 == args.size() || args[i + 1].empty() || out.hasOut)
                return false;
            out.outDir = args[++i];
            out.hasOut = true;
        } else if (a.empty() || a[0] == '-' || !out.path.empty()) {
            return false;
        } else {
            out.path = a;
        }
    }
    return !out.path.empty();
}

int runHtml(const std::vector<std::string>& args) {
    HtmlArgs options;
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
    // The script's own name is never empty here, so the executable's folder is not needed.
    std::string folder = options.hasOut ? options.outDir : OutputFolder(options.path, {});
    if (options.hasOut && folder.back() != '/')
        folder += '/';
    const std::string target = folder + kNewPageName;
    if (const TextFileStatus status = WriteLines(target, NewPageLines(program)); !status.ok()) {
        std::fprintf(stderr, "%s。\n", status.message.c_str());
        return kExitFailure;
    }
    std::fprintf(stdout, "%s\n", target.c_str());
    return kExitOk;
}

const Registration registration{{"html", "html FILE.rnv [--out DIR]", runHtml}};

} // namespace

} // namespace runivo::tool
