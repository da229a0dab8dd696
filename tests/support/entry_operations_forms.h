// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_window_forms.h"
#include "app/unit14_about_box.h"
#include "editing/entry_operations.h"
#include "preview/preview_dialog.h"

#include <memory>

namespace runivo::test {

// The main window's forms with the editing dialogs replaced by the given entry operations
// (a recording double); the about box and the preview are the real forms, made when first
// asked for, as the program makes them.
class EntryOperationsForms : public MainWindowForms {
  public:
    explicit EntryOperationsForms(EntryOperations& dialogs) : m_dialogs(dialogs) {}

    EntryOperations& entryOperations() override { return m_dialogs; }
    TAboutBox& AboutBox() override {
        if (!m_about)
            m_about = std::make_unique<TAboutBox>();
        return *m_about;
    }
    Tpreviewdialog& previewdialog() override {
        if (!m_preview)
            m_preview = std::make_unique<Tpreviewdialog>();
        return *m_preview;
    }

  private:
    EntryOperations& m_dialogs;
    std::unique_ptr<TAboutBox> m_about;
    std::unique_ptr<Tpreviewdialog> m_preview;
};

} // namespace runivo::test
