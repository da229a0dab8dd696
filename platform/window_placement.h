// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace runivo {

// Where a window of `size` (frame included) goes beside `origin` within `area`: on the side
// with room for it, the right one first, or else on the side with more room. It is narrowed
// to the room, but never below `minimumWidth`: then it stands at the area's edge and covers
// as little of the origin as that width allows.
QRect BesideOrigin(const QRect& origin, const QRect& area, QSize size, int minimumWidth);

// Moves and sizes `window` beside `origin` on the origin's screen, as BesideOrigin says, its
// window manager's frame included.
void PlaceBeside(QWidget& window, const QWidget& origin, int minimumWidth);

// Where a `dialog` that opens over a window at `windowAt` goes, and the window, so that
// neither covers the other within `area` (frames included), both kept on it from top to foot. The
// dialog moves beside the window, on the side with room nearer to where it was; where neither side
// has room for it, the window goes to the area's edge on its side, narrowed to the room left (never
// below `minimumWidth`), and the dialog beside it, narrowed too where it may be (never below
// `dialogMinimumWidth`).
struct SideBySide {
    QRect dialog;
    QRect window;
};
SideBySide ClearOfEachOther(const QRect& dialog, const QRect& windowAt, const QRect& area,
                            int minimumWidth, int dialogMinimumWidth);

// Places `dialog`, about to be shown, where it would open (centred on the window it belongs
// to, or on the screen, unless it was placed already), and then it and where needed
// `window` as ClearOfEachOther says.
void PlaceClearOfEachOther(QWidget& dialog, QWidget& window, int minimumWidth);

} // namespace runivo
