// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/entry_operations.h"
#include "model/anime_script.h"

#include <memory>
#include <optional>
#include <QDialog>
#include <vector>

namespace Ui {
class Taddprogramdialog;
}

namespace runivo {

// The action chooser: lists the actions an event lacks and opens the chosen one's dialog.
class Taddprogramdialog : public QDialog {
    Q_OBJECT

  public:
    explicit Taddprogramdialog(QWidget* parent = nullptr);
    ~Taddprogramdialog() override;

    // The dialogs that add a chosen action; set once the forms exist.
    void setFollowOnDialogs(EntryOperations* dialogs) { m_dialogs = dialogs; }

    bool ChooseAction(EventRecord& record, std::uint16_t frameTiming, std::int16_t initialWidth,
                      std::int16_t initialHeight);

    // The two halves of ChooseAction around the modal run: fill the list; then, after OK,
    // add the chosen action through its dialog. writeBack returns ChooseAction's result.
    void beginEdit(const EventRecord& record);
    bool writeBack(bool accepted, EventRecord& record, std::uint16_t frameTiming,
                   std::int16_t initialWidth, std::int16_t initialHeight) const;
    std::optional<ActionKind> chosenAction() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void ListBox1DblClick();

  private:
    std::unique_ptr<Ui::Taddprogramdialog> m_ui;
    std::vector<ActionKind> m_listed;
    EntryOperations* m_dialogs = nullptr;
};

} // namespace runivo
