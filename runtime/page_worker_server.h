// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace runivo {

// Whether this is the AddressSanitizer build (GCC and Clang tell it differently).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitized = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitized = false;
#endif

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
