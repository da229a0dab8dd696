// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview/preview_dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace runivo::test {

// Runs the event loop until the preview has the answer to what it last asked of its
// program (its start, a frame, an advance), as a user waits for it to show; false when none
// came within `ms`.
inline bool Answered(const Tpreviewdialog& d, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (d.busy() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return !d.busy();
}

} // namespace runivo::test
