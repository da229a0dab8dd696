// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_placement.h"

#include <algorithm>
#include <cstdlib>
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

SideBySide ClearOfEachOther(const QRect& dialog, const QRect& windowAt, const QRect& area,
                            int minimumWidth, int dialogMinimumWidth) {
    // Both wholly on the screen from top to foot, as far as their heights allow.
    const auto keptInside = [&](QRect r) {
        r.moveTop(
            std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
        return r;
    };
    const QRect window = keptInside(windowAt);
    if (!dialog.intersects(window))
        return {dialog, window};
    QRect placed = keptInside(dialog);
    QRect right = placed;
    right.moveLeft(window.right() + 1);
    QRect left = placed;
    left.moveRight(window.left() - 1);
    const bool rightFits = right.right() <= area.right();
    const bool leftFits = left.left() >= area.left();
    const auto distance = [&](const QRect& r) { return std::abs(r.left() - dialog.left()); };
    if (rightFits && (!leftFits || distance(right) <= distance(left)))
        return {right, window};
    if (leftFits)
        return {left, window};
    // Neither side has room: the window makes room at the area's edge on its side, and then
    // the dialog, where it may be narrower.
    QRect narrowed = window;
    narrowed.setWidth(std::clamp(area.width() - dialog.width(), minimumWidth,
                                 std::max(minimumWidth, window.width())));
    placed.setWidth(std::clamp(area.width() - narrowed.width(),
                               std::min(dialogMinimumWidth, dialog.width()), dialog.width()));
    if (window.center().x() >= dialog.center().x()) {
        narrowed.moveRight(area.right());
        placed.moveRight(narrowed.left() - 1);
        if (placed.left() < area.left())
            placed.moveLeft(area.left());
    } else {
        narrowed.moveLeft(area.left());
        placed.moveLeft(narrowed.right() + 1);
        if (placed.right() > area.right())
            placed.moveRight(area.right());
    }
    return {placed, narrowed};
}

void PlaceClearOfEachOther(QWidget& dialog, QWidget& window, int minimumWidth) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen || !window.isVisible())
        return;
    const QMargins windowFrame = FrameOf(window);
    // A dialog about to be shown has no frame yet: it will get the window's.
    const QMargins dialogFrame = dialog.isVisible() ? FrameOf(dialog) : windowFrame;
    const QRect area = screen->availableGeometry();
    QRect dialogOuter(dialog.pos(), dialog.size().grownBy(dialogFrame));
    // A dialog centres itself only as it is shown, after this placement: centre it first.
    if (!dialog.testAttribute(Qt::WA_Moved)) {
        const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
        dialogOuter.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center()
                                                           : area.center());
        dialogOuter.moveLeft(
            std::clamp(dialogOuter.left(), area.left(), area.right() + 1 - dialogOuter.width()));
        dialogOuter.moveTop(
            std::clamp(dialogOuter.top(), area.top(), area.bottom() + 1 - dialogOuter.height()));
    }
    const int dialogMinimum = std::max(dialog.minimumSizeHint().width(), dialog.minimumWidth()) +
                              dialogFrame.left() + dialogFrame.right();
    const SideBySide placed =
        ClearOfEachOther(dialogOuter, window.frameGeometry(), area, minimumWidth, dialogMinimum);
    if (placed.window != window.frameGeometry()) {
        window.resize(placed.window.size().shrunkBy(windowFrame));
        window.move(placed.window.topLeft());
    }
    if (placed.dialog.size() != dialogOuter.size())
        dialog.resize(placed.dialog.size().shrunkBy(dialogFrame));
    dialog.move(placed.dialog.topLeft()); // a window's position is that of its frame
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
