// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard_text.h"

#include "checked_program.h"
#include "generator/generate_script.h"

namespace runivo {

ClipboardOutput ClipboardText(const AnimeScript& script, Dialect dialect) {
    Lines program;
    if (Status status = CheckedProgram(script, dialect, program); !status.ok())
        return {std::move(status), {}};
    // The exact program finds its picture by name; only the current one looks up an id.
    const std::string pictureId = dialect == Dialect::Current ? PictureElementId(script) : "";
    return {{}, TextOfList(ClipboardLines(program, dialect, pictureId))};
}

} // namespace runivo
