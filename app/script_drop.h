// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

class QMimeData;

namespace runivo {

// The path of the script file a drag carries: exactly one local file named *.rnv. Anything
// else (several files, a folder name without the suffix, text, a remote address) is none.
std::optional<QString> DroppedScriptPath(const QMimeData* data);

} // namespace runivo
