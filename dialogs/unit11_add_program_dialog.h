// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/entry_operations.h"

#include <memory>
#include <optional>
#include <QDialog>
#include <vector>

namespace Ui {
class Taddprogramdialog;
}

namespace runivo {

// The action chooser: lists the actions it is given and returns the one chosen; what the
// choice then opens is the caller's business.
class Taddprogramdialog : public QDialog {
    Q_OBJECT

  public:
    explicit Taddprogramdialog(QWidget* parent = nullptr);
    ~Taddprogramdialog() override;

    std::optional<ActionKind> PickAction(const std::vector<ActionItem>& items);

    // The two halves of PickAction around the modal run: fill the list; then, after OK, the
    // chosen action. writeBack returns PickAction's result.
    void beginEdit(const std::vector<ActionItem>& items);
    std::optional<ActionKind> writeBack(bool accepted) const;
    std::optional<ActionKind> chosenAction() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void ListBox1DblClick();

  private:
    std::unique_ptr<Ui::Taddprogramdialog> m_ui;
    std::vector<ActionKind> m_listed;
};

} // namespace runivo
