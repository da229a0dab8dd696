// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/page_runtime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace runivo::test {

// Boots a program's lines in a new runtime; the runtime then stands at the first frame's door.
inline std::unique_ptr<PageRuntime> BootProgram(const std::vector<std::string>& lines,
                                                PageEnvironment environment = {}) {
    auto runtime = std::make_unique<PageRuntime>(std::move(environment));
    runtime->loadProgram(lines);
    EXPECT_TRUE(runtime->boot()) << (runtime->error() ? runtime->error()->message.toStdString()
                                                      : "");
    return runtime;
}

// The reports of up to `count` frames; fewer when the program stops or fails.
inline std::vector<FrameReport> RunFrames(PageRuntime& runtime, int count) {
    std::vector<FrameReport> reports;
    while (static_cast<int>(reports.size()) < count) {
        const auto frame = runtime.stepFrame();
        if (!frame)
            break;
        reports.push_back(*frame);
    }
    return reports;
}

} // namespace runivo::test
