// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vector_grid_dialog.h"

#include <cstdint>
#include <memory>
#include <QDialog>

namespace Ui {
class Txyspeeddialog;
}

namespace runivo {

// The speed dialog: the grid picker with the character at rest and moved by one frame.
class Txyspeeddialog : public VectorGridDialog {
    Q_OBJECT
  public:
    explicit Txyspeeddialog(QWidget* parent = nullptr);
    ~Txyspeeddialog() override;

    // Runs the dialog modally; on OK the speeds are replaced by the picked ones.
    AxisEditResult EditSpeed(std::int16_t& speedX, std::int16_t& speedY, std::int16_t boxWidth,
                             std::int16_t boxHeight, bool flagX, bool flagY);

    // The first step of EditSpeed, for driving the dialog without a blocking exec();
    // writeBack is the last.
    void beginEdit(std::int16_t speedX, std::int16_t speedY, std::int16_t boxWidth,
                   std::int16_t boxHeight, bool flagX, bool flagY);

  private:
    void drawFigure(QPainter& painter) const override;

    std::unique_ptr<Ui::Txyspeeddialog> m_ui;
};

} // namespace runivo
