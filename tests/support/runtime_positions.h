// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator/generate_script.h"
#include "runtime/page_runtime.h"
#include "tests/runtime/qt_application.h"

#include <QPoint>
#include <QSize>
#include <vector>

namespace runivo::test {

// Where the page runtime, run on its own, has the character (x, y) after each of its first
// `frames` frames on a page of `page`; fewer when the program ends sooner.
inline std::vector<QPoint> RuntimePositions(const AnimeScript& script, QSize page, int frames) {
    EnsureApplication();
    std::vector<std::string> program;
    if (!GenerateScript(script, program).ok())
        return {};
    PageEnvironment environment;
    environment.clientWidth = page.width();
    environment.clientHeight = page.height();
    PageRuntime runtime(environment);
    runtime.loadProgram(program);
    std::vector<QPoint> at;
    if (!runtime.boot())
        return at;
    for (int k = 0; k < frames; ++k)
        if (const auto frame = runtime.stepFrame())
            at.emplace_back(int(frame->x), int(frame->y));
    return at;
}

} // namespace runivo::test
