// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_io.h"

#include "codec/cp932_codec.h"
#include "command.h"
#include "model/script_file.h"
#include "model/visible_controls.h"

#include <cstdio>
#include <QByteArray>
#include <QString>

namespace runivo::tool {

// Shared input and output for the tool's commands: results go to stdout, messages to stderr, and
// failures become an exit code. A failed script read, page write or final flush goes through
// PrintStatus and on to PrintMessage, so control characters in its text are escaped in one place.
bool ReadScript(const std::string& path, AnimeScript& script) {
    ResetScript(script);
    if (const Status status = ReadScriptFile(path, script); !status.ok()) {
        PrintStatus(status);
        return false;
    }
    return true;
}

std::optional<Dialect> DialectOption(const std::optional<std::string>& value) {
    if (!value || *value == "exact")
        return Dialect::Exact;
    if (*value == "current")
        return Dialect::Current;
    return std::nullopt;
}

std::string DialectProblem(const Invocation& call) {
    return "--dialect の値「" + call.value(kDialectOption).value_or("") +
           "」は exact か current です";
}

void PrintMessage(std::string_view text) {
    const std::string shown = VisibleControls(text) + '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}

int PrintStatus(const Status& status) {
    PrintMessage(status.message + "。");
    return kExitFailure;
}

// The view points into utf8's buffer, so utf8 has to stay alive until shown is built. fwrite takes
// the length, so a NUL byte does not cut the output short.
void PrintCp932(std::string_view bytes, bool visibleControls) {
    const QByteArray utf8 = FromCp932(bytes).toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const std::string shown = visibleControls ? VisibleControls(text) : std::string(text);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
}

// The status is tested first, so stdout gets a path only when the page succeeded.
int PrintPagePath(const PageOutput& page) {
    if (!page.status.ok())
        return PrintStatus(page.status);
    std::fprintf(stdout, "%s\n", page.path.c_str());
    return FinishOutput();
}

int FinishOutput() {
    // A write error sticks to the stream, so one check at the end sees every earlier one.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        return PrintStatus(ErrorStatus("ストリーム書き込みエラー"));
    return kExitOk;
}

} // namespace runivo::tool
