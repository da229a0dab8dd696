// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vector_grid_dialog.h"

#include <cstdint>
#include <memory>
#include <QDialog>

namespace Ui {
class Txyacceleratedialog;
}

namespace runivo {

// The acceleration dialog: the grid picker at a chosen display scale, previewing the
// character's path over the next 8 x scale frames from a start speed used for the preview
// alone.
class Txyacceleratedialog : public VectorGridDialog {
    Q_OBJECT
  public:
    explicit Txyacceleratedialog(QWidget* parent = nullptr);
    ~Txyacceleratedialog() override;

    // Runs the dialog modally; on OK the accelerations are replaced by the picked ones.
    AxisEditResult EditAcceleration(std::int16_t& accelX, std::int16_t& accelY,
                                    std::int16_t boxWidth, std::int16_t boxHeight,
                                    std::int16_t startSpeedX, std::int16_t startSpeedY, bool flagX,
                                    bool flagY);

    // The first step of EditAcceleration, for driving the dialog without a blocking exec();
    // writeBack is the last.
    void beginEdit(std::int16_t accelX, std::int16_t accelY, std::int16_t boxWidth,
                   std::int16_t boxHeight, std::int16_t startSpeedX, std::int16_t startSpeedY,
                   bool flagX, bool flagY);

    std::int16_t previewSpeedX() const { return m_previewSpeedX; }
    std::int16_t previewSpeedY() const { return m_previewSpeedY; }

  private slots:
    void RadioGroup1Click();
    void Edit3Change();
    void Edit4Change();

  private:
    void drawFigure(QPainter& painter) const override;
    int selectedScale() const;

    std::unique_ptr<Ui::Txyacceleratedialog> m_ui;
    std::int16_t m_previewSpeedX = 0;
    std::int16_t m_previewSpeedY = 0;
};

} // namespace runivo
