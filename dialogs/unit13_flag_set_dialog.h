// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <QDialog>

namespace Ui {
// Declares the modal flag editor, whose slots update a mode and a value that are handed back after
// OK.
class Tflagsetdialog;
}

namespace runivo {

// The flag action: add one, take one away, or set a value.
class Tflagsetdialog : public QDialog {
    Q_OBJECT

  public:
    explicit Tflagsetdialog(QWidget* parent = nullptr);
    ~Tflagsetdialog() override;

    bool EditFlag(std::uint8_t& flagOperation, std::int16_t& flagValue);

    // Call beginEdit before writeBack: it replaces the zero defaults of m_mode and m_value with
    // the action being edited.
    void beginEdit(std::uint8_t flagOperation, std::int16_t flagValue);
    void writeBack(std::uint8_t& flagOperation, std::int16_t& flagValue) const;

  private slots:
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Edit1Change();

  private:
    void modeSelected(std::uint8_t mode);
    void readValue();

    std::unique_ptr<Ui::Tflagsetdialog> m_ui;
    std::uint8_t m_mode = 0;
    std::int16_t m_value = 0;
};

} // namespace runivo
