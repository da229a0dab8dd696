// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit11_add_program_dialog.h"

#include "dialogs/dialog_support.h"
#include "language/message_translation.h"
#include "ui_unit11_add_program_dialog.h"

#include <QEvent>

namespace runivo {

namespace {
// Shows a modal list of actions and hands back the kind of the one picked, or nothing. beginEdit
// writes the translated rows and m_listed in one pass, so a row number in the widget is also the
// index of its kind. PickAction runs the dialog between beginEdit and writeBack, and a double
// click reaches accept through the event filter.
constexpr int kHelpContext = 21;
constexpr int kItemHeight = 18;
} // namespace

Taddprogramdialog::Taddprogramdialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::Taddprogramdialog>()) {
    SetUpForm(*this, *m_ui, kHelpContext);
    // A double click anywhere in the list counts, below the last item too, so it is
    // watched on the list's viewport rather than on its items.
    m_ui->ListBox1->viewport()->installEventFilter(this);
}

Taddprogramdialog::~Taddprogramdialog() = default;

void Taddprogramdialog::beginEdit(const std::vector<ActionItem>& items) {
    m_listed.clear();
    m_ui->ListBox1->clear();
    for (const ActionItem& listed : items) {
        m_listed.push_back(listed.kind);
        auto* item = new QListWidgetItem(TranslatedMessage(listed.text), m_ui->ListBox1);
        item->setSizeHint(QSize(0, kItemHeight));
    }
    // No row starts out selected, so OK without a choice gives nullopt instead of the first
    // action.
    m_ui->ListBox1->setCurrentRow(-1);
    m_ui->ListBox1->clearSelection();
}

std::optional<ActionKind> Taddprogramdialog::chosenAction() const {
    const QList<QListWidgetItem*> selected = m_ui->ListBox1->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    const int row = m_ui->ListBox1->row(selected.first());
    // The row must index m_listed: with three actions listed, rows 0 to 2 pass and 3 is refused.
    if (row < 0 || row >= static_cast<int>(m_listed.size()))
        return std::nullopt;
    return m_listed[static_cast<std::size_t>(row)];
}

std::optional<ActionKind> Taddprogramdialog::PickAction(const std::vector<ActionItem>& items) {
    beginEdit(items);
    const bool accepted = RunCentred(*this) == QDialog::Accepted;
    return writeBack(accepted);
}

// A row may still be selected after Cancel, so the dialog's result decides before the selection is
// read.
std::optional<ActionKind> Taddprogramdialog::writeBack(bool accepted) const {
    return accepted ? chosenAction() : std::nullopt;
}

// A double click ends the chooser exactly as OK does.
void Taddprogramdialog::ListBox1DblClick() {
    accept();
}

bool Taddprogramdialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ListBox1DblClick();
        // Returning true consumes the double click, so the list does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace runivo
