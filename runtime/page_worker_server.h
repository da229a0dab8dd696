// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace runivo {

// The address space a worker process may use. A program that grows an array without end
// then ends its worker, not the machine's memory; the editor itself never needs a tenth.
inline constexpr quint64 kWorkerMemoryLimit = 1ULL << 30;

// Limits this process to kWorkerMemoryLimit. AddressSanitizer reserves terabytes of shadow
// memory at start, so in a sanitizer build the limit is left off and the time budget is
// what ends a runaway program.
void LimitWorkerMemory();

// The worker's side: answers the requests read from `in` with a LocalPagePlayer, writing
// each answer to `out`, until the connection ends or a Quit. The process's exit code.
// Needs a QCoreApplication.
int ServePageWorker(int in, int out);

} // namespace runivo
