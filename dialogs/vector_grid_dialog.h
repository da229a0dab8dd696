// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_support.h"
#include "vector_grid_picker.h"

#include <cstdint>
#include <optional>
#include <QDialog>
#include <QPoint>

class QPushButton;

namespace runivo {

// What the speed and acceleration dialogs share around their grid picker: OK, Cancel and
// Help, the handlers of the picker's controls (which forward each event to the picker),
// and writing the picked vector back on OK. Each dialog adds its own figure and fields.
class VectorGridDialog : public QDialog {
    Q_OBJECT
  public:
    ~VectorGridDialog() override;

    // On OK the two components are replaced by the picked ones.
    AxisEditResult writeBack(bool accepted, std::int16_t& x, std::int16_t& y) const;

    const VectorGridPicker& picker() const { return *m_picker; }

  protected:
    explicit VectorGridDialog(QWidget* parent);

    // Sets up a form whose picker controls and buttons carry the names both forms give
    // them (the buttons as every dialog's, setUpForm), makes the picker over those controls
    // and connects them to their handlers.
    template <class Form> void setUpForm(Form& form, int helpContext) {
        runivo::SetUpForm(*this, form, helpContext);
        setUpPicker({form.Image1, form.Header1, form.Label2, form.Label5, form.CheckBox1,
                     form.Edit1, form.CheckBox2, form.Edit2});
    }
    VectorGridPicker& gridPicker() { return *m_picker; }

    // The dialog's own figure, drawn over the grid.
    virtual void drawFigure(QPainter& painter) const = 0;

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
    void setUpPicker(const VectorGridPicker::Controls& controls);

    std::optional<VectorGridPicker> m_picker;
};

} // namespace runivo
