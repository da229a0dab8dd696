// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace runivo {

// Where a file that comes with the programs is (the helper, the encoders' module): beside
// the running program (the build's bin/), in the package's libexec/runivo-editor folder next
// to its bin/, or in bin/ beside the running program's folder (the build's tests and
// benchmarks). The first of these when it is in none. A program must be executable there; a
// module loaded into the process (installed without the executable bits) need only be a file.
enum class CompanionKind { Program, Module };
QString CompanionPath(const QString& name, CompanionKind kind = CompanionKind::Program);

} // namespace runivo
