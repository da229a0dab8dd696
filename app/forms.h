// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_window_forms.h"
#include "app/unit14_about_box.h"
#include "app/unit1_main_window.h"
#include "dialogs/unit10_acceleration_dialog.h"
#include "dialogs/unit11_add_program_dialog.h"
#include "dialogs/unit13_flag_set_dialog.h"
#include "dialogs/unit2_start_point_dialog.h"
#include "dialogs/unit3_speed_dialog.h"
#include "dialogs/unit4_image_set_dialog.h"
#include "dialogs/unit5_event_dialog.h"
#include "dialogs/unit6_frame_timing_dialog.h"
#include "dialogs/unit7_anime_speed_dialog.h"
#include "dialogs/unit8_image_size_dialog.h"
#include "dialogs/unit9_end_type_dialog.h"
#include "preview/preview_dialog.h"

#include <memory>
#include <tuple>
#include <vector>

class QWidget;

namespace runivo {

class FormEntryOperations;

// One slot per form, empty until the form is first asked for.
template <typename... Form> using FormSlots = std::tuple<std::unique_ptr<Form>...>;

// Every form of the program, in the program's order of forms: the main window first, then
// the dialogs, the about box and the preview. A new form is added here (and its header
// above); Forms makes, keeps and lists it from this table alone.
using ProgramFormSlots =
    FormSlots<Tmain, Tstartpointdialog, Txyspeeddialog, Timagesetdialog, Teventdialog,
              Tframetimingdialog, Tanimespeeddialog, Timagesizedialog, Tendtypedialog,
              Txyacceleratedialog, Taddprogramdialog, Tflagsetdialog, TAboutBox, Tpreviewdialog>;

// Every window of the program. The main window is created with the forms; each other form
// when it is first asked for, and then kept for the whole run, so a dialog keeps its
// controls' state from one use to the next. Start-up thus pays only for the main window.
class Forms : public MainWindowForms {
  public:
    Forms();
    ~Forms() override;
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    Tmain& main() { return form<Tmain>(); }

    // The form of that class, created now if it was not yet.
    template <typename Form> Form& form() {
        std::unique_ptr<Form>& slot = std::get<std::unique_ptr<Form>>(m_forms);
        if (!slot)
            slot = std::make_unique<Form>();
        return *slot;
    }

    TAboutBox& AboutBox() override { return form<TAboutBox>(); }
    Tpreviewdialog& previewdialog() override { return form<Tpreviewdialog>(); }

    // The dialogs' entry operations, as the editing commands call them.
    EntryOperations& entryOperations() override;

    // Every form, each created now if it was not yet, in the program's order of forms.
    std::vector<QWidget*> all();

    // The forms created so far, in the same order.
    std::vector<QWidget*> created() const;

  private:
    std::unique_ptr<FormEntryOperations> m_entryOperations;
    ProgramFormSlots m_forms;
};

} // namespace runivo
