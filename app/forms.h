// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_window_forms.h"

#include <memory>
#include <vector>

class QWidget;

namespace runivo {

class Tmain;
class Tstartpointdialog;
class Txyspeeddialog;
class Timagesetdialog;
class Teventdialog;
class Tframetimingdialog;
class Tanimespeeddialog;
class Timagesizedialog;
class Tendtypedialog;
class Txyacceleratedialog;
class Taddprogramdialog;
class Tflagsetdialog;
class FormEntryOperations;

// Every window of the program. The main window is created with the forms; each other form
// when it is first asked for, and then kept for the whole run, so a dialog keeps its
// controls' state from one use to the next. Start-up thus pays only for the main window.
class Forms : public MainWindowForms {
  public:
    Forms();
    ~Forms() override;
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    Tmain& main() { return *m_main; }
    Tstartpointdialog& startpointdialog();
    Txyspeeddialog& xyspeeddialog();
    Timagesetdialog& imagesetdialog();
    Teventdialog& eventdialog();
    Tframetimingdialog& frametimingdialog();
    Tanimespeeddialog& animespeeddialog();
    Timagesizedialog& imagesizedialog();
    Tendtypedialog& endtypedialog();
    Txyacceleratedialog& xyacceleratedialog();
    Taddprogramdialog& addprogramdialog();
    Tflagsetdialog& flagsetdialog();
    TAboutBox& AboutBox() override;
    Tpreviewdialog& previewdialog() override;

    // The dialogs' entry operations, as the editing commands call them.
    EntryOperations& entryOperations() override;

    // Every form, each created now if it was not yet, in the program's order of forms: the
    // main window first, then the dialogs, the about box and the preview.
    std::vector<QWidget*> all();

    // The forms created so far.
    std::vector<QWidget*> created() const;

  private:
    // One slot per form, created on first use and owned here.
    template <typename Form> Form& slot(std::unique_ptr<Form>& form);

    std::unique_ptr<FormEntryOperations> m_entryOperations;
    std::unique_ptr<Tmain> m_main;
    std::unique_ptr<Tstartpointdialog> m_startpointdialog;
    std::unique_ptr<Txyspeeddialog> m_xyspeeddialog;
    std::unique_ptr<Timagesetdialog> m_imagesetdialog;
    std::unique_ptr<Teventdialog> m_eventdialog;
    std::unique_ptr<Tframetimingdialog> m_frametimingdialog;
    std::unique_ptr<Tanimespeeddialog> m_animespeeddialog;
    std::unique_ptr<Timagesizedialog> m_imagesizedialog;
    std::unique_ptr<Tendtypedialog> m_endtypedialog;
    std::unique_ptr<Txyacceleratedialog> m_xyacceleratedialog;
    std::unique_ptr<Taddprogramdialog> m_addprogramdialog;
    std::unique_ptr<Tflagsetdialog> m_flagsetdialog;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<Tpreviewdialog> m_previewdialog;
};

} // namespace runivo
