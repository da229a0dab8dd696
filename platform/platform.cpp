// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <cassert>

namespace runivo {

namespace {
// Holds the current platform without owning it; installPlatform swaps the pointer and deletes
// nothing, so the installer manages lifetime.
Platform* g_platform = nullptr;
}

Platform& platform() {
    assert(g_platform && "no platform installed");
    return *g_platform;
}

Platform* installPlatform(Platform* p) {
    Platform* previous = g_platform;
    g_platform = p;
    return previous;
}

} // namespace runivo
