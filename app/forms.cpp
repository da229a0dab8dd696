// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "app/form_entry_operations.h"

#include <utility>

namespace runivo {

namespace {

// Empties the slots from the last to the first: the forms go in the reverse of the order
// they are made in, the main window last.
template <std::size_t... Index>
void ResetBackwards(ProgramFormSlots& forms, std::index_sequence<Index...>) {
    constexpr std::size_t last = sizeof...(Index) - 1;
    (std::get<last - Index>(forms).reset(), ...);
}

} // namespace

Forms::Forms() : m_entryOperations(std::make_unique<FormEntryOperations>(*this)) {
    std::get<std::unique_ptr<Tmain>>(m_forms) = std::make_unique<Tmain>(this);
}

Forms::~Forms() {
    ResetBackwards(m_forms, std::make_index_sequence<std::tuple_size_v<ProgramFormSlots>>());
}

EntryOperations& Forms::entryOperations() {
    return *m_entryOperations;
}

std::vector<QWidget*> Forms::all() {
    // A braced list is evaluated from left to right: the forms are made in the table's order.
    return std::apply(
        [this](auto&... slot) {
            return std::vector<QWidget*>{
                &form<typename std::decay_t<decltype(slot)>::element_type>()...};
        },
        m_forms);
}

std::vector<QWidget*> Forms::created() const {
    std::vector<QWidget*> forms;
    std::apply(
        [&forms](const auto&... slot) {
            for (QWidget* form : {static_cast<QWidget*>(slot.get())...})
                if (form)
                    forms.push_back(form);
        },
        m_forms);
    return forms;
}

} // namespace runivo
