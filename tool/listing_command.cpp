// runivo-tool listing [--tags] FILE.rnv: the main window's listing of a script file.
#include "command.h"
#include "model/listing.h"
#include "model/script_file.h"
#include "tool_io.h"

#include <cstdio>

namespace runivo::tool {

namespace {

int runListing(const std::vector<std::string>& args) {
    bool withTags = false;
    const std::string* path = nullptr;
    for (const std::string& arg : args) {
        if (arg == "--tags" && !withTags)
            withTags = true;
        else if (!arg.empty() && arg[0] != '-' && path == nullptr)
            path = &arg;
        else
            return usageError();
    }
    if (path == nullptr)
        return usageError();

    AnimeScript script;
    if (!readScript(*path, script))
        return kExitFailure;

    ScriptListing listing;
    BuildListing(script, listing);
    for (std::size_t k = 0; k < listing.lines.size(); ++k) {
        if (withTags && k >= static_cast<std::size_t>(kInitialSettingsLines)) {
            printCp932(listing.lineTags[k - kInitialSettingsLines]);
            std::fputc('\t', stdout);
        }
        printCp932(listing.lines[k]);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}

const Registration registration{{"listing", "listing [--tags] FILE.rnv", runListing}};

} // namespace

} // namespace runivo::tool
