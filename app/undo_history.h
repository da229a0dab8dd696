// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"

#include <functional>
#include <QObject>
#include <QString>
#include <QUndoStack>

namespace runivo {

// Whether two scripts hold the same document; the file name and the modified flag belong
// to the window, not to what the user edits.
bool SameDocument(const AnimeScript& a, const AnimeScript& b);
// Copies the document of `from` into `to`, keeping `to`'s file name and modified flag.
void CopyDocument(const AnimeScript& from, AnimeScript& to);

// The history of the script's changes: each step keeps the document before and after it,
// so going back or forward is a plain copy. The oldest steps are dropped past the limit.
class UndoHistory : public QObject {
    Q_OBJECT

  public:
    static constexpr int kStepLimit = 1000;

    // `restore` puts a step's document into the window's script; `moved` runs once the
    // history has been moved by undo, redo or a jump to another step.
    UndoHistory(std::function<void(const AnimeScript&)> restore, std::function<void()> moved);
    ~UndoHistory() override;

    QUndoStack& stack() { return m_stack; }

    // Adds a step, unless the command left the document as it was.
    void record(const AnimeScript& before, const AnimeScript& after, const QString& name);
    // New and Open start a history of their own, whose first state counts as saved.
    void reset();
    // The current state is what the file now holds.
    void markSaved();
    bool atSavedState() const { return m_stack.isClean(); }

  private:
    std::function<void(const AnimeScript&)> m_restore;
    std::function<void()> m_moved;
    QUndoStack m_stack;
    bool m_quiet = false; // set while the history changes for a reason of its own
};

} // namespace runivo
