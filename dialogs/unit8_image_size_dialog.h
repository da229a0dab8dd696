// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <QDialog>

namespace Ui {
class Timagesizedialog;
}

namespace runivo {

// The character's size: Edit1 the height ("縦幅"), Edit2 the width ("横幅").
class Timagesizedialog : public QDialog {
    Q_OBJECT

  public:
    explicit Timagesizedialog(QWidget* parent = nullptr);
    ~Timagesizedialog() override;

    bool EditImageSize(std::int16_t& width, std::int16_t& height);

    void beginEdit(std::int16_t width, std::int16_t height);
    void writeBack(std::int16_t& width, std::int16_t& height) const;

  private slots:
    void Edit1Change();
    void Edit2Change();

  private:
    std::unique_ptr<Ui::Timagesizedialog> m_ui;
    std::int16_t m_width = 32;
    std::int16_t m_height = 32;
};

} // namespace runivo
