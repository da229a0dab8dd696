// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_box_view.h"

#include "codec/cp932_codec.h"

#include <memory>
#include <QListWidget>

namespace runivo {

ListBoxView::ListBoxView(QListWidget& box) : m_box(box) {}

int ListBoxView::count() const {
    return static_cast<int>(m_items.size());
}

std::string_view ListBoxView::item(int index) const {
    return m_items.at(static_cast<std::size_t>(index));
}

void ListBoxView::removeAt(int index) {
    // A removed selected line leaves no line selected, rather than the selection moving on
    // to whichever line slides into its place.
    if (m_box.currentRow() == index) {
        m_box.setCurrentRow(-1);
        m_box.clearSelection();
    }
    std::unique_ptr<QListWidgetItem> removed(m_box.takeItem(index));
    m_items.erase(m_items.begin() + index);
}

void ListBoxView::append(std::string_view line) {
    m_box.addItem(FromCp932(line));
    m_items.emplace_back(line);
}

void ListBoxView::clear() {
    m_box.clear();
    m_items.clear();
}

} // namespace runivo
