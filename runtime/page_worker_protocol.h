// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_player.h"

#include <optional>
#include <QByteArray>
#include <vector>

namespace runivo {

// The longest message either end takes: far above any real one (a frame is some hundred
// bytes, a program some ten kilobytes), so that a broken length or count is refused before
// anything is allocated for it.
inline constexpr quint32 kLargestWorkerMessage = 64u << 20;

// The messages between a WorkerPagePlayer and its worker process. Each goes over the
// connection as a 32-bit length (native order: both ends are one machine) and that many
// bytes, a QDataStream of the request or the answer.
struct WorkerRequest {
    enum Kind : quint8 { Boot, Step, Advance, Quit };
    Kind kind = Step;
    PlayerSettings settings; // Boot
    qint64 time = 0;         // Advance
    qint32 count = 1;        // Step: frames at most
};

struct WorkerAnswer {
    bool booted = false;             // Boot
    std::vector<PlayedFrame> frames; // Step: none or one; Advance: every one that ran
    PlayerState state;
};

// Far above any real message: a frame is some hundred bytes, a program some ten kilobytes.
inline constexpr quint32 kLargestMessage = 64u << 20;

QByteArray EncodeRequest(const WorkerRequest& request);
std::optional<WorkerRequest> DecodeRequest(const QByteArray& bytes);
QByteArray EncodeAnswer(const WorkerAnswer& answer);
std::optional<WorkerAnswer> DecodeAnswer(const QByteArray& bytes);

// Writes one message (length and bytes) to `fd`; false when the other end is gone.
bool WriteMessage(int fd, const QByteArray& bytes);
// Reads one message from `fd`, waiting at most `timeoutMs` (negative: for ever). Nothing at
// the end of the connection, on a broken message or when the time is up (`timedOut` set).
std::optional<QByteArray> ReadMessage(int fd, int timeoutMs, bool* timedOut = nullptr);

} // namespace runivo
