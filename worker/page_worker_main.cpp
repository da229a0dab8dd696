// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-page-worker: plays one program at a time for the process that started it, reading
// requests on standard input and answering on standard output (a socket pair).
#include "runtime/page_worker_server.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    runivo::LimitWorkerMemory();
    // The JavaScript engine needs an application object.
    const QCoreApplication application(argc, argv);
    return runivo::ServePageWorker(0, 1);
}
