// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_history.h"

#include <QUndoCommand>

namespace runivo {

namespace {

class SnapshotStep : public QUndoCommand {
  public:
    SnapshotStep(const AnimeScript& before, const AnimeScript& after, const QString& name,
                 const std::function<void(const AnimeScript&)>& restore)
        : QUndoCommand(name), m_before(before), m_after(after), m_restore(restore) {}

    void undo() override { m_restore(m_before); }
    void redo() override {
        // The first redo is the push: the command has already changed the document.
        if (m_done)
            m_restore(m_after);
        m_done = true;
    }

  private:
    AnimeScript m_before;
    AnimeScript m_after;
    const std::function<void(const AnimeScript&)>& m_restore;
    bool m_done = false;
};

} // namespace

bool SameDocument(const AnimeScript& a, const AnimeScript& b) {
    return a.records == b.records && a.frameTiming == b.frameTiming && a.eventCount == b.eventCount;
}

void CopyDocument(const AnimeScript& from, AnimeScript& to) {
    to.records = from.records;
    to.frameTiming = from.frameTiming;
    to.eventCount = from.eventCount;
}

UndoHistory::UndoHistory(std::function<void(const AnimeScript&)> restore,
                         std::function<void()> moved)
    : m_restore(std::move(restore)), m_moved(std::move(moved)) {
    m_stack.setUndoLimit(kStepLimit);
    connect(&m_stack, &QUndoStack::indexChanged, this, [this] {
        if (!m_quiet)
            m_moved();
    });
}

// The stack empties itself as it goes; the window it would report to is going too.
UndoHistory::~UndoHistory() {
    m_quiet = true;
}

void UndoHistory::record(const AnimeScript& before, const AnimeScript& after, const QString& name) {
    if (SameDocument(before, after))
        return;
    m_quiet = true;
    m_stack.push(new SnapshotStep(before, after, name, m_restore)); // the stack owns it
    m_quiet = false;
}

void UndoHistory::reset() {
    m_quiet = true;
    m_stack.clear();
    m_quiet = false;
}

void UndoHistory::markSaved() {
    m_stack.setClean();
}

} // namespace runivo
