// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/edit_commands.h"
#include "model/anime_script.h"

#include <optional>
#include <QObject>
#include <QUndoStack>
#include <string>

namespace runivo {

// The one script being edited: its content, the file it belongs to and the history of its
// changes. Each step of the history keeps the content before and after it, so going back
// or forward is a plain copy; the oldest steps are dropped past the limit. The script is
// modified when the history is away from the state last saved, opened or started.
class ScriptDocument : public QObject {
    Q_OBJECT

  public:
    static constexpr int kStepLimit = 1000;

    ScriptDocument();
    ~ScriptDocument() override;

    // The script as it is written and made into programs: the content and the file name.
    const AnimeScript& script() const { return m_script; }
    const ScriptContent& content() const { return m_script; }
    const std::string& fileName() const { return m_script.fileName; }
    bool modified() const { return !m_history.isClean(); }
    QUndoStack& history() { return m_history; }

    // Makes a command's step, when it made one, the next step of the history.
    void apply(std::optional<EditStep> step);
    // New and Open: the document becomes `script`, with a history of its own whose first
    // state counts as saved.
    void start(AnimeScript script);
    // The file the script is saved to from now on (Save As).
    void setFileName(std::string fileName);
    // The current state is what the file now holds.
    void markSaved();

  signals:
    // The content has changed: by a command, by undo or redo, by a jump to another step of
    // the history (once however many steps it crosses), by New or Open.
    void changed();

  private:
    class Step;

    bool m_quiet = false; // set while the history changes for a reason of its own
    AnimeScript m_script;
    // Last, so that it empties itself while the content its steps point to is still there.
    QUndoStack m_history;
};

} // namespace runivo
