// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_document.h"

#include <QUndoCommand>

namespace runivo {

// One step: the content before and after it. Undo and redo only put a content in place;
// the stack's index change then tells once that the content changed.
class ScriptDocument::Step : public QUndoCommand {
  public:
    Step(ScriptContent& content, ScriptContent before, EditStep step)
        : QUndoCommand(QString::fromStdString(step.name)), m_content(content),
          m_before(std::move(before)), m_after(std::move(step.content)) {}

    void undo() override { m_content = m_before; }
    void redo() override { m_content = m_after; }

  private:
    ScriptContent& m_content;
    ScriptContent m_before;
    ScriptContent m_after;
};

ScriptDocument::ScriptDocument() {
    ResetScript(m_script);
    m_history.setUndoLimit(kStepLimit);
    connect(&m_history, &QUndoStack::indexChanged, this, [this] {
        if (!m_quiet)
            emit changed();
    });
}

// The stack empties itself as it goes; whoever listened is going too.
ScriptDocument::~ScriptDocument() {
    m_quiet = true;
}

void ScriptDocument::apply(std::optional<EditStep> step) {
    if (!step || step->content == content())
        return;
    m_history.push(new Step(m_script, content(), std::move(*step))); // the stack owns it
}

void ScriptDocument::start(AnimeScript script) {
    m_quiet = true;
    m_history.clear();
    m_quiet = false;
    m_script = std::move(script);
    emit changed();
}

void ScriptDocument::setFileName(std::string fileName) {
    m_script.fileName = std::move(fileName);
}

void ScriptDocument::markSaved() {
    m_history.setClean();
}

} // namespace runivo
