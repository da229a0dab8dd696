// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QDialog>

namespace Ui {
class TAboutBox;
}

namespace runivo {

// The about box: the icon, the program's name and version, and who made it.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

  private:
    std::unique_ptr<Ui::TAboutBox> m_ui;
};

} // namespace runivo
