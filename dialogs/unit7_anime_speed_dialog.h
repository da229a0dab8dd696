// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <QDialog>

class QTimer;

namespace Ui {
class Tanimespeeddialog;
}

namespace runivo {

// Frames per picture, with a live preview of which picture the animation shows.
class Tanimespeeddialog : public QDialog {
    Q_OBJECT

  public:
    explicit Tanimespeeddialog(QWidget* parent = nullptr);
    ~Tanimespeeddialog() override;

    bool EditAnimeSpeed(std::uint8_t& animeSpeed, std::uint16_t frameTiming,
                        std::uint16_t imageCount);

    void beginEdit(std::uint8_t animeSpeed, std::uint16_t frameTiming, std::uint16_t imageCount);
    void writeBack(std::uint8_t& animeSpeed) const;

    // The preview timer, for callers that watch the preview.
    const QTimer& previewTimer() const { return *m_timer; }

    // Closing, by OK or not, ends the preview.
    void done(int result) override;

  private slots:
    void Edit1Change();
    void Timer1Timer();

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void setPreviewInterval(std::uint16_t interval);

    std::unique_ptr<Ui::Tanimespeeddialog> m_ui;
    QTimer* m_timer; // Timer1, owned by the dialog
    std::uint16_t m_frameTiming = 100;
    std::uint16_t m_imageCount = 0;
    std::int16_t m_preview = 1;
    std::int16_t m_framesPerImage = 3;
};

} // namespace runivo
