// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/sample_copy.h"

#include <functional>

class QMenu;

namespace runivo {

// Keeps `menu` listing the samples beside the program by their titles, looked up afresh
// each time it opens; choosing one calls `open` with it. Without samples the menu shows
// one disabled line saying so.
void ListSamplesIn(QMenu& menu, std::function<void(const Sample&)> open);

} // namespace runivo
