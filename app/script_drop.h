// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

class QMimeData;

namespace runivo {

// The path of the script file a drag carries: exactly one local regular file named *.rnv.
// Anything else (several files, a folder or a pipe, another suffix, text, a remote
// address) is none.
std::optional<QString> DroppedScriptPath(const QMimeData* data);

} // namespace runivo
