// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_menu.h"

#include "platform/window_placement.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

namespace runivo {

namespace {

// "元に戻す「イベント3を作成」", or the bare verb when there is no step to act on.
QString CaptionFor(const char* verb, bool can, const QString& step) {
    const QString bare = QCoreApplication::translate("EditMenu", verb);
    return can && !step.isEmpty()
               ? QCoreApplication::translate("EditMenu", "%1「%2」").arg(bare, step)
               : bare;
}

} // namespace

EditMenu::EditMenu(Actions actions, QWidget& window, QUndoStack& history)
    : m_actions(actions), m_owner(window), m_history(history) {
    // These are the program's only shortcut keys; the window holds the actions so that the
    // keys work wherever the focus is in it.
    m_actions.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_actions.redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_owner.addAction(m_actions.undo);
    m_owner.addAction(m_actions.redo);

    QUndoStack& stack = m_history;
    connect(m_actions.undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(m_actions.redo, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(m_actions.history, &QAction::triggered, this, &EditMenu::showHistoryWindow);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(&stack, signal, this, &EditMenu::updateCaptions);
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(&stack, signal, this, &EditMenu::updateCaptions);
    updateCaptions();
}

EditMenu::~EditMenu() = default;

void EditMenu::updateCaptions() {
    const QUndoStack& stack = m_history;
    m_actions.undo->setText(
        CaptionFor(QT_TRANSLATE_NOOP("EditMenu", "元に戻す"), stack.canUndo(), stack.undoText()));
    m_actions.undo->setEnabled(stack.canUndo());
    m_actions.redo->setText(
        CaptionFor(QT_TRANSLATE_NOOP("EditMenu", "やり直し"), stack.canRedo(), stack.redoText()));
    m_actions.redo->setEnabled(stack.canRedo());
}

void EditMenu::showHistoryWindow() {
    if (!m_window)
        m_window = std::make_unique<Thistorywindow>(m_history, &m_owner);
    // Beside the main window on the side with room, where it hides none of the listing, at
    // every opening: the main window may have moved since.
    if (!m_window->isVisible())
        PlaceBeside(*m_window, m_owner, m_window->width());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace runivo
