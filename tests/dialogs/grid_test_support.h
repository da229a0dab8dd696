// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the grid dialog tests: mouse events in image pixels and pixel colours.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

namespace runivo::test {

inline const QColor kWhite(255, 255, 255);
inline const QColor kGray(128, 128, 128);
inline const QColor kSilver(192, 192, 192);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);

// Sends a mouse event straight to the widget, with the held buttons given explicitly, so
// that drags with a button down reach it the way Qt delivers them to the pressed widget.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons held = Qt::NoButton) {
    const QPointF local(pos);
    QMouseEvent event(type, local, QPointF(widget->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void dragTo(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}
inline void hoverTo(QWidget* w, QPoint p) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}
inline void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

// Object names of the widgets Tab visits from `first`, in order, once round: widgets that
// take Tab focus, with only the checked radio button of a group.
inline QStringList tabOrder(QWidget* first) {
    QStringList names;
    QWidget* w = first;
    do {
        auto* radio = qobject_cast<QRadioButton*>(w);
        const bool takesTab = radio ? radio->isChecked() : bool(w->focusPolicy() & Qt::TabFocus);
        if (takesTab && w->isEnabled() && w->isVisibleTo(first->window()))
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

inline QColor pixelAt(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

} // namespace runivo::test
