#pragma once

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
    struct Buttons {
        QPushButton* ok;
        QPushButton* cancel;
        QPushButton* help;
    };

    explicit VectorGridDialog(QWidget* parent);

    // Called once the form is set up: makes the picker over the form's controls and
    // connects the buttons and the controls to their handlers.
    void setUpPicker(const VectorGridPicker::Controls& controls, VectorGridPicker::Figure figure,
                     const Buttons& buttons, int helpContext);
    VectorGridPicker& gridPicker() { return *m_picker; }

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
    std::optional<VectorGridPicker> m_picker;
};

} // namespace runivo
