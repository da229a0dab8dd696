// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit7_anime_speed_dialog.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "numeric_field.h"
#include "ui_unit7_anime_speed_dialog.h"

#include <QSignalBlocker>
#include <QTimer>

namespace runivo {

namespace {
// Edits how many frames each picture lasts and previews the pace by counting picture numbers in a
// label. beginEdit and every change of the field turn frames times frame timing into a timer
// interval, and each tick moves the counter on. The timer can run from beginEdit until the dialog
// closes or is hidden.
constexpr int kHelpContext = 8;
constexpr int kPreviewPixels = 27;
} // namespace

Tanimespeeddialog::Tanimespeeddialog(QWidget* parent)
    : QDialog(parent), m_ui(new Ui::Tanimespeeddialog), m_timer(new QTimer(this)) {
    SetUpForm(*this, *m_ui, kHelpContext);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    QFont previewFont(QStringLiteral("Noto Sans Mono CJK JP"));
    previewFont.setStyleHint(QFont::Monospace);
    previewFont.setPixelSize(kPreviewPixels);
    m_ui->Label3->setFont(previewFont);

    connect(m_timer, &QTimer::timeout, this, &Tanimespeeddialog::Timer1Timer);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &Tanimespeeddialog::Edit1Change);
}

Tanimespeeddialog::~Tanimespeeddialog() = default;

bool Tanimespeeddialog::EditAnimeSpeed(std::uint8_t& animeSpeed, std::uint16_t frameTiming,
                                       std::uint16_t imageCount) {
    beginEdit(animeSpeed, frameTiming, imageCount);
    if (RunCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(animeSpeed);
    return true;
}

void Tanimespeeddialog::beginEdit(std::uint8_t animeSpeed, std::uint16_t frameTiming,
                                  std::uint16_t imageCount) {
    m_frameTiming = frameTiming;
    m_imageCount = imageCount;
    m_preview = 1;
    {
        const QSignalBlocker quiet(m_ui->Edit1);
        m_ui->Edit1->setText(QString::number(animeSpeed));
    }
    m_framesPerImage = animeSpeed;
    // Multiplied in 32 bits, since 255 * 65535 does not fit in 16: 3 frames at 100 ms give a tick
    // every 300 ms.
    setPreviewInterval(NarrowToU16(static_cast<std::int32_t>(animeSpeed) * frameTiming));
}

void Tanimespeeddialog::writeBack(std::uint8_t& animeSpeed) const {
    animeSpeed = NarrowToU8(m_framesPerImage);
}

void Tanimespeeddialog::setPreviewInterval(std::uint16_t interval) {
    // A zero interval would tick as fast as the loop runs; it means "no preview" here.
    if (interval == 0) {
        m_timer->stop();
        return;
    }
    // Starting a running timer restarts it, so each edit also begins a fresh wait.
    m_timer->start(interval);
}

void Tanimespeeddialog::Edit1Change() {
    m_framesPerImage = NarrowTo16(NumericFieldFilter(ToCp932(m_ui->Edit1->text())));
    // A negative count is taken as unsigned, -1 becoming 65535.
    const auto frames = static_cast<std::uint16_t>(m_framesPerImage);
    // The unsigned multiplication holds even 65535 * 65535 = 4294836225, which would overflow the
    // int that two 16-bit operands promote to.
    setPreviewInterval(
        NarrowToU16(static_cast<std::int32_t>(static_cast<std::uint32_t>(m_frameTiming) * frames)));
}

void Tanimespeeddialog::Timer1Timer() {
    ++m_preview;
    // Picture numbers start at 1: three images show 2, 3, 1, 2, and a count of 0 or 1 stays at 1.
    if (m_preview > static_cast<std::int32_t>(m_imageCount))
        m_preview = 1;
    m_ui->Label3->setText(QString::number(m_preview));
}

void Tanimespeeddialog::done(int result) {
    m_timer->stop();
    QDialog::done(result);
}

// Covers a dialog hidden without passing through done, where the timer would otherwise go on
// ticking.
void Tanimespeeddialog::hideEvent(QHideEvent* event) {
    m_timer->stop();
    QDialog::hideEvent(event);
}

} // namespace runivo
