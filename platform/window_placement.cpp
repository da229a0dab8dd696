// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_placement.h"

#include <algorithm>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace runivo {

namespace {

// The frame the window manager puts around a window, taken from a window that has one.
QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QRect BesideOrigin(const QRect& origin, const QRect& area, QSize size, int minimumWidth) {
    size = size.boundedTo(area.size());
    const int roomRight = area.right() - origin.right();
    const int roomLeft = origin.left() - area.left();
    const bool right =
        roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    QRect placed({0, 0},
                 QSize(std::min(size.width(), std::max(room, minimumWidth)), size.height()));
    if (right)
        placed.moveRight(std::min(area.right(), origin.right() + placed.width()));
    else
        placed.moveLeft(std::max(area.left(), origin.left() - placed.width()));
    placed.moveTop(std::clamp(origin.top(), area.top(), area.bottom() + 1 - placed.height()));
    return placed;
}

void PlaceBeside(QWidget& window, const QWidget& origin, int minimumWidth) {
    const QScreen* screen = origin.screen() ? origin.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before its first show a window has no frame yet; it will get the origin's.
    const QMargins frame = window.isVisible() ? FrameOf(window) : FrameOf(origin);
    const QRect outer = BesideOrigin(origin.frameGeometry(), screen->availableGeometry(),
                                     window.size().grownBy(frame), minimumWidth);
    window.resize(outer.size().shrunkBy(frame));
    window.move(outer.topLeft()); // a window's position is that of its frame
}

} // namespace runivo
