// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "app/form_entry_operations.h"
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

namespace runivo {

Forms::Forms()
    : m_entryOperations(std::make_unique<FormEntryOperations>(*this)),
      m_main(std::make_unique<Tmain>(this)) {}

Forms::~Forms() = default;

template <typename Form> Form& Forms::slot(std::unique_ptr<Form>& form) {
    if (!form)
        form = std::make_unique<Form>();
    return *form;
}

Tstartpointdialog& Forms::startpointdialog() {
    return slot(m_startpointdialog);
}
Txyspeeddialog& Forms::xyspeeddialog() {
    return slot(m_xyspeeddialog);
}
Timagesetdialog& Forms::imagesetdialog() {
    return slot(m_imagesetdialog);
}
Teventdialog& Forms::eventdialog() {
    return slot(m_eventdialog);
}
Tframetimingdialog& Forms::frametimingdialog() {
    return slot(m_frametimingdialog);
}
Tanimespeeddialog& Forms::animespeeddialog() {
    return slot(m_animespeeddialog);
}
Timagesizedialog& Forms::imagesizedialog() {
    return slot(m_imagesizedialog);
}
Tendtypedialog& Forms::endtypedialog() {
    return slot(m_endtypedialog);
}
Txyacceleratedialog& Forms::xyacceleratedialog() {
    return slot(m_xyacceleratedialog);
}
Taddprogramdialog& Forms::addprogramdialog() {
    return slot(m_addprogramdialog);
}
Tflagsetdialog& Forms::flagsetdialog() {
    return slot(m_flagsetdialog);
}
TAboutBox& Forms::AboutBox() {
    return slot(m_aboutBox);
}
Tpreviewdialog& Forms::previewdialog() {
    return slot(m_previewdialog);
}

EntryOperations& Forms::entryOperations() {
    return *m_entryOperations;
}

std::vector<QWidget*> Forms::all() {
    return {m_main.get(),     &startpointdialog(),   &xyspeeddialog(),    &imagesetdialog(),
            &eventdialog(),   &frametimingdialog(),  &animespeeddialog(), &imagesizedialog(),
            &endtypedialog(), &xyacceleratedialog(), &addprogramdialog(), &flagsetdialog(),
            &AboutBox(),      &previewdialog()};
}

std::vector<QWidget*> Forms::created() const {
    std::vector<QWidget*> forms;
    for (QWidget* form : std::initializer_list<QWidget*>{
             m_main.get(), m_startpointdialog.get(), m_xyspeeddialog.get(), m_imagesetdialog.get(),
             m_eventdialog.get(), m_frametimingdialog.get(), m_animespeeddialog.get(),
             m_imagesizedialog.get(), m_endtypedialog.get(), m_xyacceleratedialog.get(),
             m_addprogramdialog.get(), m_flagsetdialog.get(), m_aboutBox.get(),
             m_previewdialog.get()})
        if (form)
            forms.push_back(form);
    return forms;
}

} // namespace runivo
