// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-page-worker: plays one program at a time for the process that started it, reading
// requests on standard input and answering on standard output (a socket pair).
#include "runtime/page_worker_server.h"

#include <cstdlib>
#include <exception>
#include <QCoreApplication>

// In the sanitizer build, a program that crashes the engine ends the worker by its signal,
// as in a normal build, so that whoever drives it tells the same message; the sanitizer's
// own report would end it by SIGABRT instead. Other builds never call this.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0";
}

int main(int argc, char** argv) {
    // An exception nothing catches (an allocation past the memory limit) ends the worker as
    // a crash, without the C++ runtime's own line on the user's terminal: the process that
    // drives it tells what happened, in the script's terms.
    std::set_terminate([] { std::abort(); });
    runivo::LimitWorkerMemory();
    // The JavaScript engine needs an application object.
    const QCoreApplication application(argc, argv);
    return runivo::ServePageWorker(0, 1);
}
