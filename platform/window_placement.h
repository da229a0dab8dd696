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

} // namespace runivo
