// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_worker_server.h"

#include "local_page_player.h"
#include "page_worker_protocol.h"

#include <sys/resource.h>

namespace runivo {

void LimitWorkerMemory() {
    if (kAddressSanitized)
        return;
    // Soft and hard limit are the same, so an unprivileged process can't raise it again later.
    const rlimit limit{kWorkerMemoryLimit, kWorkerMemoryLimit};
    setrlimit(RLIMIT_AS, &limit);
}

int ServePageWorker(int in, int out) {
    // One player serves the whole connection, so a Step or Advance goes on from where the requests
    // before it left the page.
    LocalPagePlayer player;
    for (;;) {
        const std::optional<QByteArray> bytes = ReadMessage(in, -1);
        if (!bytes)
            return 0;
        const std::optional<WorkerRequest> request = DecodeRequest(*bytes);
        if (!request)
            return 1;
        WorkerAnswer answer;
        switch (request->kind) {
        case WorkerRequest::Boot:
            answer.booted = player.boot(request->settings);
            break;
        case WorkerRequest::Step:
            answer.frames = player.stepFrames(request->count);
            break;
        case WorkerRequest::Advance:
            answer.frames = player.advanceTo(request->time);
            break;
        case WorkerRequest::Quit:
            // A Quit gets no answer, so its sender must not wait for one.
            return 0;
        }
        // Read after the request has run, so each answer carries the state it led to.
        answer.state = player.state();
        if (!WriteMessage(out, EncodeAnswer(answer)))
            return 0;
    }
}

} // namespace runivo
