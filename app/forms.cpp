#include "forms.h"

#include "app/Unit1.h"
#include "app/Unit14.h"

// The dialogs are built in their own folder; each one joins the start-up as soon as it
// is there.
#if __has_include("dialogs/Unit2.h")
#include "dialogs/Unit2.h"
#define RUNIVO_HAS_UNIT2 1
#endif
#if __has_include("dialogs/Unit3.h")
#include "dialogs/Unit3.h"
#define RUNIVO_HAS_UNIT3 1
#endif
#if __has_include("dialogs/Unit4.h")
#include "dialogs/Unit4.h"
#define RUNIVO_HAS_UNIT4 1
#endif
#if __has_include("dialogs/Unit5.h")
#include "dialogs/Unit5.h"
#define RUNIVO_HAS_UNIT5 1
#endif
#if __has_include("dialogs/Unit6.h")
#include "dialogs/Unit6.h"
#define RUNIVO_HAS_UNIT6 1
#endif
#if __has_include("dialogs/Unit7.h")
#include "dialogs/Unit7.h"
#define RUNIVO_HAS_UNIT7 1
#endif
#if __has_include("dialogs/Unit8.h")
#include "dialogs/Unit8.h"
#define RUNIVO_HAS_UNIT8 1
#endif
#if __has_include("dialogs/Unit9.h")
#include "dialogs/Unit9.h"
#define RUNIVO_HAS_UNIT9 1
#endif
#if __has_include("dialogs/Unit10.h")
#include "dialogs/Unit10.h"
#define RUNIVO_HAS_UNIT10 1
#endif
#if __has_include("dialogs/Unit11.h")
#include "dialogs/Unit11.h"
#define RUNIVO_HAS_UNIT11 1
#endif
#if __has_include("dialogs/Unit13.h")
#include "dialogs/Unit13.h"
#define RUNIVO_HAS_UNIT13 1
#endif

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

// The order is the program's start-up order: the main window first, the about box last.
Forms::Forms() {
    main = create<Tmain>();
#ifdef RUNIVO_HAS_UNIT2
    startpointdialog = create<Tstartpointdialog>();
#endif
#ifdef RUNIVO_HAS_UNIT3
    xyspeeddialog = create<Txyspeeddialog>();
#endif
#ifdef RUNIVO_HAS_UNIT4
    imagesetdialog = create<Timagesetdialog>();
#endif
#ifdef RUNIVO_HAS_UNIT5
    eventdialog = create<Teventdialog>();
#endif
#ifdef RUNIVO_HAS_UNIT6
    frametimingdialog = create<Tframetimingdialog>();
#endif
#ifdef RUNIVO_HAS_UNIT7
    animespeeddialog = create<Tanimespeeddialog>();
#endif
#ifdef RUNIVO_HAS_UNIT8
    imagesizedialog = create<Timagesizedialog>();
#endif
#ifdef RUNIVO_HAS_UNIT9
    endtypedialog = create<Tendtypedialog>();
#endif
#ifdef RUNIVO_HAS_UNIT10
    xyacceleratedialog = create<Txyacceleratedialog>();
#endif
#ifdef RUNIVO_HAS_UNIT11
    addprogramdialog = create<Taddprogramdialog>();
#endif
#ifdef RUNIVO_HAS_UNIT13
    flagsetdialog = create<Tflagsetdialog>();
#endif
    AboutBox = create<TAboutBox>();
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

Forms* currentForms() {
    return g_forms;
}

} // namespace runivo
