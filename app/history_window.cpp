// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QUndoView>
#include <QVBoxLayout>

namespace runivo {

Thistorywindow::Thistorywindow(QUndoStack& stack, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_view(new QUndoView(&stack, this)) {
    setObjectName(QStringLiteral("historywindow"));
    setWindowTitle(QStringLiteral("操作の履歴"));
    m_view->setObjectName(QStringLiteral("View1"));
    m_view->setAccessibleName(QStringLiteral("操作の履歴"));
    // The first row is the script as it was started or opened.
    m_view->setEmptyLabel(QStringLiteral("最初の状態"));
    // The saved state carries the save icon, so the user sees which step the file holds.
    m_view->setCleanIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_view->setIconSize(QSize(16, 16)); // as high as a line of text
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(260, 320);
}

// Escape closes the window as it closes the help and a dialog; the list passes on the keys
// it does not use.
void Thistorywindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The keys go back to the main window, also where no window manager hands them on.
void Thistorywindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (QWidget* owner = parentWidget())
        owner->window()->activateWindow();
}

} // namespace runivo
