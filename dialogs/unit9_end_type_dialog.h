// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QDialog>

namespace Ui {
class Tendtypedialog;
}

namespace runivo {

// How an event ends the animation: hiding the character or leaving it in view.
class Tendtypedialog : public QDialog {
    Q_OBJECT

  public:
    explicit Tendtypedialog(QWidget* parent = nullptr);
    ~Tendtypedialog() override;

    bool EditEndType(bool& endErase);

    void beginEdit(bool endErase);
    void writeBack(bool& endErase) const { endErase = m_erase; }

  private slots:
    void RadioGroup1Click();

  private:
    std::unique_ptr<Ui::Tendtypedialog> m_ui;
    bool m_erase = true;
};

} // namespace runivo
