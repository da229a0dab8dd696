// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_ruler.h"

#include "accessible_controls.h"

#include <QAccessible>
#include <QStandardItemModel>

namespace runivo {

GridRuler::GridRuler(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_model(new QStandardItemModel(0, 2, this)) {
    InstallAccessibleControls();
    m_model->setHorizontalHeaderLabels({QString(), QString()});
    setModel(m_model);
    setFrameShape(QFrame::NoFrame);
    setStretchLastSection(false);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(0);
    // Qt cannot bound the sum of the sections, so the first one is capped at the ruler's
    // length; its divider then sits on the ruler's last pixel, where it can still be grabbed.
    setMaximumSectionSize(kMaxGridSection);
    setSectionResizeMode(0, QHeaderView::Interactive);
    setSectionResizeMode(1, QHeaderView::Fixed);
    resizeSection(1, kHandleSection);
    resizeSection(0, 32);
    setFixedSize(kLength, 17);
    // A screen reader hears the new spacing whenever the divider moves.
    connect(this, &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (section != 0)
            return;
        QAccessibleValueChangeEvent changed(this, width);
        QAccessible::updateAccessibility(&changed);
    });
}

} // namespace runivo
