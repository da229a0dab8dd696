// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool new FILE.rnv: writes the file of a new, empty script.
#include "command.h"
#include "model/script_file.h"
#include "tool_io.h"

namespace runivo::tool {

namespace {

int RunNew(const Invocation& call) {
    AnimeScript script;
    ResetScript(script);
    if (const Status status = WriteScriptFile(call.file(), script); !status.ok())
        return PrintStatus(status);
    return kExitOk;
}

const Registration registration{
    {"new", {"FILE.rnv"}, "Writes the file of a new, empty script.", {}, RunNew}};

} // namespace

} // namespace runivo::tool
