// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_dialog.h"

#include "animation_save.h"
#include "codec/cp932_codec.h"
#include "dialogs/dialog_support.h"
#include "model/output_path.h"
#include "platform/show_status.h"
#include "playback/animation_export.h"
#include "ui_preview_dialog.h"
#include "wrapped_between_items.h"

#include <cmath>
#include <QScrollBar>

namespace runivo {

namespace {

constexpr int kHelpContext = 30;
constexpr int kTickMs = 15;
constexpr int kResizeSettleMs = 150;
constexpr int kFitToWindow = 4;
constexpr int kDefaultPageSize = 1;
constexpr int kDefaultSpeed = 2;
constexpr QSize kPageSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}};
constexpr double kSpeedFactors[] = {0.25, 0.5, 1.0, 2.0, 4.0};

// A variable of the program as the readout shows it: "—" while it is not a number yet.
QString valueText(double value) {
    if (std::isnan(value))
        return QStringLiteral("—");
    return QString::number(value, 'g', 12);
}

QString readoutText(const FrameReport& r, const CharacterState& c, double w, double h) {
    const auto field = [](const char* name, double value) {
        return QStringLiteral("%1 %2").arg(QLatin1String(name), -3).arg(valueText(value), -8);
    };
    QString picture = QStringLiteral("—");
    if (c.pictureIndex >= 0)
        picture = QStringLiteral("pic[%1] %2").arg(c.pictureIndex).arg(c.picture);
    return field("fc", r.fc) + QLatin1Char('\n') + field("x", r.x) + field("y", r.y) +
           QLatin1Char('\n') + field("vx", r.vx) + field("vy", r.vy) + QLatin1Char('\n') +
           field("ax", r.ax) + field("ay", r.ay) + QLatin1Char('\n') + field("w", w) +
           field("h", h) + QLatin1Char('\n') + field("fl", r.fl) + QLatin1Char('\n') +
           QStringLiteral("絵 ") + picture;
}

// The pictures drawn as placeholders: those not found, then those too large to read.
QString missingPicturesText(const PictureStore& pictures) {
    QStringList absent;
    for (const QString& name : pictures.missing())
        if (!pictures.tooLarge().contains(name))
            absent.append(name);
    QStringList parts;
    if (!absent.isEmpty())
        parts.append(QStringLiteral("見つからない絵: ") + absent.join(QStringLiteral(", ")));
    if (!pictures.tooLarge().isEmpty())
        parts.append(QStringLiteral("大きすぎて読まない絵: ") +
                     pictures.tooLarge().join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("　"));
}

} // namespace

Tpreviewdialog::Tpreviewdialog(QWidget* parent) : Tpreviewdialog(parent, nullptr) {}

Tpreviewdialog::Tpreviewdialog(QWidget* parent, std::unique_ptr<PagePlayer> player)
    : QDialog(parent), m_ui(std::make_unique<Ui::Tpreviewdialog>()),
      m_session(player ? PreviewSession(std::move(player)) : PreviewSession()) {
    m_ui->setupUi(this);
    m_ui->ComboBox1->setCurrentIndex(kDefaultPageSize);
    m_ui->ComboBox2->setCurrentIndex(kDefaultSpeed);
    m_ui->SpinEdit1->setMaximum(kMaxExportFrames);
    m_ui->Image1->setPictures(&m_pictures);
    connect(m_ui->Button1, &QPushButton::clicked, this, &Tpreviewdialog::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &Tpreviewdialog::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &Tpreviewdialog::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &Tpreviewdialog::Button4Click);
    connect(m_ui->ComboBox1, &QComboBox::currentIndexChanged, this,
            &Tpreviewdialog::ComboBox1Change);
    connect(m_ui->ComboBox2, &QComboBox::currentIndexChanged, this,
            &Tpreviewdialog::ComboBox2Change);
    connect(m_ui->CheckBox1, &QCheckBox::clicked, this, &Tpreviewdialog::CheckBox1Click);
    connect(m_ui->Image1, &PreviewCanvas::resized, this, &Tpreviewdialog::Image1Resize);
    connect(m_ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->Label2->installEventFilter(this); // the counters wrap again at its new width
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Tpreviewdialog::Timer1Timer);
    m_resizeTimer.setSingleShot(true);
    m_resizeTimer.setInterval(kResizeSettleMs);
    connect(&m_resizeTimer, &QTimer::timeout, this, &Tpreviewdialog::applyPageSize);
    PrepareDialog(*this, kHelpContext, m_ui->HelpBtn);
    // Unlike the editor's other dialogs this one can be resized: the canvas takes the room.
    // Its layout holds the minimum at what the controls need once it is shown; asking for
    // that size here would lay out and shape every label at start-up.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

Tpreviewdialog::~Tpreviewdialog() = default;

bool Tpreviewdialog::ShowPreview(const AnimeScript& script, const std::string& untitledFolder) {
    if (!beginPreview(script, untitledFolder))
        return false;
    // A size the window manager gave the window is not one the widget keeps by itself:
    // showing it again would lay it out afresh. Until the user sizes it, the dialog takes
    // the size its layout asks for, known before centring so that it is centred the first
    // time too.
    if (m_userSize.isValid())
        resize(m_userSize);
    else
        resize(sizeHint().expandedTo(minimumSizeHint()));
    RunCentred(*this);
    return true;
}

bool Tpreviewdialog::beginPreview(const AnimeScript& script, const std::string& untitledFolder) {
    setPlaying(false);
    if (const Status status = m_session.prepare(script); !status.ok()) {
        ShowStatus(status);
        return false;
    }
    m_script = script;
    m_ui->SpinEdit1->setValue(DefaultExportFrames(script.frameTiming));
    m_pictures.load(OutputFolder({script.fileName, untitledFolder, std::nullopt}),
                    m_session.pictureNames());
    m_ui->Label4->setText(missingPicturesText(m_pictures));
    m_ui->Label4->setVisible(!m_pictures.missing().isEmpty());
    // The program starts on the page chosen; the dialog shows at once and its state when
    // the start is over.
    m_fittedDialogSize = size();
    const QSize page = chosenPageSize();
    m_ui->Image1->setPageSize(page);
    restartOnPage(page);
    return true;
}

void Tpreviewdialog::advanceRealTime(double realMs) {
    if (m_session.busy())
        return;
    m_session.advanceAsync(realMs * speedFactor(), [this] { showState(); });
}

void Tpreviewdialog::restartOnPage(QSize page, std::function<void()> then) {
    m_traceShown = 0;
    m_ui->ListBox1->clear();
    m_session.setPageSizeAsync(page, [this, then = std::move(then)] {
        if (playing())
            m_elapsed.restart();
        showState();
        if (then)
            then();
    });
    showState();
}

void Tpreviewdialog::setPlaying(bool playing) {
    if (playing) {
        m_elapsed.start();
        m_timer.start();
    } else {
        m_timer.stop();
    }
    m_ui->Button1->setText(playing ? QStringLiteral("一時停止") : QStringLiteral("再生"));
    m_ui->Label3->setText(QStringLiteral("状態: ") + stateText());
}

QSize Tpreviewdialog::chosenPageSize() const {
    const int index = m_ui->ComboBox1->currentIndex();
    if (index == kFitToWindow)
        return m_ui->Image1->fittingPageSize();
    return kPageSizes[index >= 0 && index < kFitToWindow ? index : kDefaultPageSize];
}

void Tpreviewdialog::applyPageSize() {
    m_fittedDialogSize = size();
    const QSize size = chosenPageSize();
    m_ui->Image1->setPageSize(size);
    if (size != m_session.pageSize())
        restartOnPage(size);
}

void Tpreviewdialog::showState() {
    const FrameReport& report = m_session.report();
    const CharacterState& character = m_session.character();
    m_ui->Image1->setCharacter(character, m_session.trail());
    m_ui->Label1->setText(
        readoutText(report, character, m_session.pageWidth(), m_session.pageHeight()));
    const ScriptErrorText error = m_session.errorText();
    m_ui->Label5->setText(error.message.isEmpty() ? QString()
                                                  : QStringLiteral("エラー: ") + error.message);
    m_ui->Label5->setToolTip(error.detail);
    m_ui->Label5->setVisible(!error.message.isEmpty());
    showTrace();
    if (playing() && !m_session.running())
        setPlaying(false);
    m_ui->Label3->setText(QStringLiteral("状態: ") + stateText());
}

QString Tpreviewdialog::stateText() const {
    // The preview's own state, never the page's status text: that belongs to the page, and
    // the program's loading message would read as the preview's.
    if (const std::optional<ScriptError>& error = m_session.error()) {
        // Browsers end only the frame that threw and run the next; the preview stops there
        // so that the author sees the first error. A start that threw, a hung or a crashed
        // run ends in browsers too.
        if (error->kind == ScriptError::Thrown && m_session.report().frameTimerRunning)
            return QStringLiteral("エラーで止まりました（ブラウザでは次のコマから続きます）。"
                                  "「最初から」でやり直せます");
        return QStringLiteral("エラーで止まりました。「最初から」でやり直せます");
    }
    if (m_session.ended())
        return QStringLiteral("アニメーションが終わりました");
    // Until the page's first frame, paused or not, nothing of it is in view yet.
    if (m_session.trace().total() == 0)
        return QStringLiteral("読み込み中");
    return playing() ? QStringLiteral("再生中") : QStringLiteral("一時停止中");
}

// The event that fired last and every event's counter, the counters wrapped between
// events only, at the label's width.
void Tpreviewdialog::showCounters() {
    const FiringTrace& trace = m_session.trace();
    FrameFiring last;
    last.counters.assign(trace.limits().size(), 0);
    if (!trace.frames().empty())
        last = trace.frames().back();
    const QString fired =
        last.fired > 0 ? QStringLiteral("イベント%1").arg(last.fired) : QStringLiteral("なし");
    QLabel* label = m_ui->Label2;
    label->setText(QStringLiteral("実行: ") + fired + QLatin1Char('\n') +
                   JoinWrappedBetween(trace.countersTexts(last), QStringLiteral("  "),
                                      label->fontMetrics(), label->contentsRect().width()));
}

void Tpreviewdialog::showTrace() {
    showCounters();
    const FiringTrace& trace = m_session.trace();
    QListWidget* list = m_ui->ListBox1;
    const std::size_t fresh = std::min(trace.total() - m_traceShown, trace.frames().size());
    if (fresh == 0)
        return;
    QScrollBar* bar = list->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    for (auto it = trace.frames().end() - static_cast<std::ptrdiff_t>(fresh);
         it != trace.frames().end(); ++it)
        list->addItem(trace.firingText(*it));
    while (list->count() > static_cast<int>(FiringTrace::kCapacity))
        delete list->takeItem(0);
    m_traceShown = trace.total();
    if (atEnd)
        list->scrollToBottom();
}

bool Tpreviewdialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Label2 && event->type() == QEvent::Resize)
        showCounters();
    return QDialog::eventFilter(watched, event);
}

void Tpreviewdialog::Button1Click() {
    if (playing()) {
        setPlaying(false);
        return;
    }
    // A program that has ended or failed plays again from its start; one still starting or
    // in a frame plays once that is over.
    if (m_session.busy() || m_session.running())
        setPlaying(true);
    else
        restartOnPage(m_session.pageSize(), [this] { setPlaying(m_session.running()); });
}

void Tpreviewdialog::Button2Click() {
    setPlaying(false);
    // One frame at a time: a click while the program is still in one is not queued up.
    if (!m_session.busy())
        m_session.stepFrameAsync([this] { showState(); });
}

void Tpreviewdialog::Button3Click() {
    // Whatever the program is doing, it starts again now.
    restartOnPage(m_session.pageSize());
}

void Tpreviewdialog::Button4Click() {
    setPlaying(false);
    SaveAnimation(this, m_script, m_pictures,
                  {m_session.pageSize(), m_ui->SpinEdit1->value(), m_ui->CheckBox2->isChecked()},
                  m_progressDelay);
}

void Tpreviewdialog::ComboBox1Change() {
    applyPageSize();
}

void Tpreviewdialog::ComboBox2Change() {
    // The time played since the last tick still goes at the old speed.
    if (playing() && !m_session.busy())
        advanceRealTime(static_cast<double>(m_elapsed.restart()));
    const int index = m_ui->ComboBox2->currentIndex();
    m_factor = index >= 0 && index < static_cast<int>(std::size(kSpeedFactors))
                   ? kSpeedFactors[index]
                   : 1.0;
}

void Tpreviewdialog::CheckBox1Click() {
    m_ui->Image1->setTrailShown(m_ui->CheckBox1->isChecked());
}

void Tpreviewdialog::Timer1Timer() {
    // While the program is still in the last tick's frames the time goes on adding up, for
    // the next tick to play.
    if (!m_session.busy())
        advanceRealTime(static_cast<double>(m_elapsed.restart()));
}

void Tpreviewdialog::Image1Resize() {
    // Only a new window size makes a new page. The canvas also changes when the dialog's
    // own lines come and go (an error line, the missing pictures), and booting the page
    // again then would wipe the error that made the line appear.
    if (m_ui->ComboBox1->currentIndex() == kFitToWindow && size() != m_fittedDialogSize)
        m_resizeTimer.start();
}

void Tpreviewdialog::done(int result) {
    setPlaying(false);
    // Closing never waits for the program: its worker ends now, and the next preview starts
    // a new one.
    m_session.stop();
    m_userSize = size();
    m_resizeTimer.stop();
    QDialog::done(result);
}

} // namespace runivo
