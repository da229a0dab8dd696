// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace runivo {

MenuBarKeys::MenuBarKeys(QWidget& window, QMenuBar& menuBar)
    : QObject(&window), m_window(window), m_menuBar(menuBar) {
    // The keys are watched for the whole program: whichever control of the window has the
    // focus receives them, and a press of Alt alone reaches no control's handler.
    qApp->installEventFilter(this);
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
    if (!watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    return widget->window() == &m_window && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget();
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key reaches the window's QWindow first, then its widgets from the focus up.
        if (!isForWindow(watched))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        m_altAlone = key->key() == Qt::Key_Alt && !key->isAutoRepeat() &&
                     (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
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

} // namespace runivo
