// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace runivo {

MenuBarKeys::MenuBarKeys(QWidget& window, QMenuBar& menuBar)
    : QObject(&window), m_window(window), m_menuBar(menuBar) {
    // The keys are watched for the whole program: whichever control of the window has the
    // focus receives them, and a press of Alt alone reaches no control's handler.
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

MenuBarKeys::~MenuBarKeys() {
    qApp->removeNativeEventFilter(this);
}

void MenuBarKeys::openFirstMenu() {
    for (QAction* action : m_menuBar.actions()) {
        QMenu* menu = action->menu();
        if (!menu || !action->isVisible() || !action->isEnabled())
            continue;
        m_menuBar.setActiveAction(action);
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                menu->setActiveAction(item);
                break;
            }
        return;
    }
}

bool MenuBarKeys::isForWindow(QObject* watched) const {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    // A key reaches the window's QWindow first, then its widgets from the focus up; the
    // menu bar's own watch acts on the first of these.
    if (watched == static_cast<QObject*>(m_window.windowHandle()))
        return true;
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &m_window;
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!isForWindow(watched))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        m_altAlone = key->key() == Qt::Key_Alt && !key->isAutoRepeat() &&
                     (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        if (m_altAlone) {
            m_altPressedAt = key->timestamp();
            // The menu bar starts watching for a lone Alt of its own as the key goes down;
            // put this filter ahead of it again, so that the release is decided here.
            qApp->installEventFilter(this);
        }
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            openFirstMenu();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isForWindow(watched) && key->key() == Qt::Key_Alt && m_altAlone &&
            !key->isAutoRepeat()) {
            m_altAlone = false;
            // Held for the window manager's click, Alt was no menu key: the menu bar does
            // not see the release either, so it keeps no menu current.
            if (!pointerTakenSince(m_altPressedAt))
                openFirstMenu();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // The menu bar itself takes the focus when Alt goes down in some styles.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason)
            m_altAlone = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        m_altAlone = false; // Alt was a modifier for something else, or the user left
        break;
    default:
        break;
    }
    return false;
}

// A window manager acts on Alt with a click (moving the window, for one) by taking the
// pointer: the click never reaches the program, only the pointer's leaving for the grab.
// The window system's events come here before the key events made from them reach the
// widgets, so the grab is kept by its time and compared when Alt goes up.
bool MenuBarKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_LEAVE_NOTIFY)
        return false;
    const auto* leave = static_cast<const xcb_leave_notify_event_t*>(message);
    if (leave->mode == XCB_NOTIFY_MODE_GRAB)
        m_pointerTakenAt = leave->time;
    return false;
}

bool MenuBarKeys::pointerTakenSince(quint64 time) const {
    return m_pointerTakenAt && m_pointerTakenAt >= time;
}

} // namespace runivo
