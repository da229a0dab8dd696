// runivo-tool new FILE.rnv: writes the file of a new, empty script.
#include "command.h"
#include "model/script_file.h"
#include "tool_io.h"

namespace runivo::tool {

namespace {

int runNew(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return usageError();
    AnimeScript script;
    ResetScript(script);
    if (const Status status = WriteScriptFile(args[0], script); !status.ok())
        return PrintStatus(status);
    return kExitOk;
}

const Registration registration{{"new", "new FILE.rnv", runNew}};

} // namespace

} // namespace runivo::tool
