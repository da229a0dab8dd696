// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runivo {

class EntryOperations;
class TAboutBox;
class Tpreviewdialog;

// Every form the main window opens, reached one way: the editing commands' dialogs through
// their entry operations, the about box and the preview as forms. The program's Forms
// answers with forms it creates when first asked; a test may answer with doubles.
class MainWindowForms {
  public:
    virtual ~MainWindowForms() = default;

    virtual EntryOperations& entryOperations() = 0;
    virtual TAboutBox& AboutBox() = 0;
    virtual Tpreviewdialog& previewdialog() = 0;
};

} // namespace runivo
