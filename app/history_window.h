// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QUndoStack;
class QUndoView;

namespace runivo {

// The window "操作の履歴": the list of steps, where choosing one goes back or forward to it.
// It stays open beside the main window while the user goes on editing.
class Thistorywindow : public QWidget {
    Q_OBJECT

  public:
    explicit Thistorywindow(QUndoStack& stack, QWidget* parent = nullptr);

    QUndoView* View1() const { return m_view; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QUndoView* m_view; // owned by this window as its child
};

} // namespace runivo
