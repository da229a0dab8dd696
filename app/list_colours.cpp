// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_colours.h"

#include "platform/platform.h"

#include <QListWidget>

namespace runivo {

ListColours::ListColours(QListWidget& box) : m_box(box) {
    QPalette palette = m_box.palette();
    palette.setColor(QPalette::Base, kListBackground);
    palette.setColor(QPalette::Text, kListText);
    m_box.setPalette(palette);
}

void ListColours::choose(QPalette::ColorRole role) {
    // A dialog left without a choice changes neither the list nor the colour the next dialog opens
    // with.
    const auto chosen = platform().chooseColour(m_dialogColour);
    if (!chosen)
        return;
    m_dialogColour = *chosen;
    // Changing a copy of the current palette keeps the colour chosen earlier for the other role.
    QPalette palette = m_box.palette();
    palette.setColor(role, *chosen);
    m_box.setPalette(palette);
}

} // namespace runivo
