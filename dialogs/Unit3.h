#pragma once

#include "vector_grid_picker.h"

#include <cstdint>
#include <memory>
#include <QDialog>

namespace Ui {
class Txyspeeddialog;
}

namespace runivo {

// The speed dialog: the grid picker with the character at rest and moved by one frame.
class Txyspeeddialog : public QDialog {
    Q_OBJECT
  public:
    explicit Txyspeeddialog(QWidget* parent = nullptr);
    ~Txyspeeddialog() override;

    // Runs the dialog modally; on OK the speeds are replaced by the picked ones.
    AxisEditResult EditSpeed(std::int16_t& speedX, std::int16_t& speedY, std::int16_t boxWidth,
                             std::int16_t boxHeight, bool flagX, bool flagY);

    // The steps of EditSpeed, for driving the dialog without a blocking exec().
    void openEdit(std::int16_t speedX, std::int16_t speedY, std::int16_t boxWidth,
                  std::int16_t boxHeight, bool flagX, bool flagY);
    AxisEditResult writeBack(bool accepted, std::int16_t& speedX, std::int16_t& speedY) const;

    const VectorGridPicker& picker() const { return m_picker; }

  private slots:
    void Image1MouseDown(Qt::MouseButton button, QPoint pixel);
    void Image1MouseMove(QPoint pixel);
    void Image1MouseUp();
    void Header1Sizing(int section, int oldWidth, int newWidth);
    void CheckBox1Click();
    void CheckBox2Click();
    void Edit1Change();
    void Edit2Change();

  private:
    void drawFigure(QPainter& painter) const;

    std::unique_ptr<Ui::Txyspeeddialog> ui;
    VectorGridPicker m_picker;
};

} // namespace runivo
