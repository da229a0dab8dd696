// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/history_window.h"

#include <memory>
#include <QObject>

class QAction;
class QUndoStack;
class QWidget;

namespace runivo {

// The menu "編集": undo and redo through the script's history, their captions naming the
// step they act on, and the history window, created when first asked for.
class EditMenu : public QObject {
    Q_OBJECT

  public:
    struct Actions {
        QAction* undo;
        QAction* redo;
        QAction* history;
    };

    // `history` is the document's; `window` owns the keys.
    EditMenu(Actions actions, QWidget& window, QUndoStack& history);
    ~EditMenu() override;

    // The history window, or nullptr until it was first opened.
    Thistorywindow* historyWindow() const { return m_window.get(); }
    void showHistoryWindow();

  private:
    void updateCaptions();

    Actions m_actions;
    QWidget& m_owner;
    QUndoStack& m_history;
    std::unique_ptr<Thistorywindow> m_window;
};

} // namespace runivo
