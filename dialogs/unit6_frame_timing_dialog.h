// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <QDialog>

namespace Ui {
class Tframetimingdialog;
}

namespace runivo {

// The script's frame timing in milliseconds, read strictly: text that is not an integer
// is reported at once and leaves the last valid value in force.
class Tframetimingdialog : public QDialog {
    Q_OBJECT

  public:
    explicit Tframetimingdialog(QWidget* parent = nullptr);
    ~Tframetimingdialog() override;

    bool EditFrameTiming(std::uint16_t& frameTiming);

    void beginEdit(std::uint16_t frameTiming);
    void writeBack(std::uint16_t& frameTiming) const { frameTiming = m_frameTiming; }

  private slots:
    void Edit1Change();

  private:
    std::unique_ptr<Ui::Tframetimingdialog> m_ui;
    std::uint16_t m_frameTiming = 100;
};

} // namespace runivo
