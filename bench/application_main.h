// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a benchmark that paints: pictures and placeholders are drawn with Qt's image
// readers and fonts, so an application object of the given kind lives for the whole run, on
// the offscreen platform unless one is chosen.
#pragma once

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QtGlobal>

namespace runivo::bench {

template <class Application> int RunBenchmarksWithApplication(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace runivo::bench
