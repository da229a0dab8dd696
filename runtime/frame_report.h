// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace runivo {

// The program's state as a frame leaves it. Numbers are the program's own JavaScript
// values (NaN while a variable is not yet set).
struct FrameReport {
    double fc = 0;
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    double ax = 0;
    double ay = 0;
    double fl = 0;
    QString picture; // the character's picture element's src
    double left = 0; // where that element stands (style.posLeft, style.left in pixels)
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = false; // cImg.style.display is not "none"
    qint64 time = 0;      // virtual milliseconds since boot
    bool frameTimerRunning = false;
};

// The global a program may set to the number of the program line it is about to run, so
// that a run stopped by the time budget can tell where it was (0: nowhere marked).
inline constexpr char kReachedMarker[] = "__runivoAt";

// What stopped the program: an exception it raised (the engine's message and the line it
// was thrown on), a start or frame that ran over the time budget (the line is the last one
// the program marked as reached, 0 when none), or the end of the process it ran in (the
// signal that ended it, 0 for an exit), or a process that could not be started (the
// message names the program). Lines of the program count the lines it was loaded
// from, script tags included; `where` names the timer code instead when the error lies in
// that code itself. `frame` counts from 1: the start and the first frame are frame 1.
struct ScriptError {
    enum Kind { Thrown, TimedOut, Crashed, NotStarted };
    QString message;
    int line = 0;
    QString where;
    Kind kind = Thrown;
    int frame = 1;
    int signal = 0;
    int reached = 0; // the program line the program last marked (kReachedMarker), 0: none
};

} // namespace runivo
