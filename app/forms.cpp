#include "forms.h"

#include "app/form_entry_operations.h"
#include "app/Unit1.h"
#include "app/Unit14.h"
#include "dialogs/Unit10.h"
#include "dialogs/Unit11.h"
#include "dialogs/Unit13.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "dialogs/Unit8.h"
#include "dialogs/Unit9.h"
#include "preview/preview_dialog.h"

namespace runivo {

namespace {
Forms* g_forms = nullptr;
}

template <typename Form> Form* Forms::create() {
    auto form = std::make_unique<Form>();
    Form* raw = form.get();
    m_owned.push_back(std::move(form));
    return raw;
}

// The order is the program's start-up order: the main window first, then the dialogs and
// the about box; the preview, which came later, is created last.
Forms::Forms() {
    main = create<Tmain>();
    startpointdialog = create<Tstartpointdialog>();
    xyspeeddialog = create<Txyspeeddialog>();
    imagesetdialog = create<Timagesetdialog>();
    eventdialog = create<Teventdialog>();
    frametimingdialog = create<Tframetimingdialog>();
    animespeeddialog = create<Tanimespeeddialog>();
    imagesizedialog = create<Timagesizedialog>();
    endtypedialog = create<Tendtypedialog>();
    xyacceleratedialog = create<Txyacceleratedialog>();
    addprogramdialog = create<Taddprogramdialog>();
    flagsetdialog = create<Tflagsetdialog>();
    AboutBox = create<TAboutBox>();
    previewdialog = create<Tpreviewdialog>();

    m_entryOperations = std::make_unique<FormEntryOperations>(*this);
    addprogramdialog->setFollowOnDialogs(m_entryOperations.get());
    main->setEditDialogs(m_entryOperations.get());
    main->setPreviewDialog(previewdialog);
    g_forms = this;
}

Forms::~Forms() {
    g_forms = nullptr;
    while (!m_owned.empty())
        m_owned.pop_back();
}

std::vector<QWidget*> Forms::all() const {
    std::vector<QWidget*> forms;
    forms.reserve(m_owned.size());
    for (const auto& form : m_owned)
        forms.push_back(form.get());
    return forms;
}

EntryOperations& Forms::entryOperations() {
    return *m_entryOperations;
}

Forms* currentForms() {
    return g_forms;
}

} // namespace runivo
