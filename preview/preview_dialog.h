// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/picture_store.h"
#include "playback/preview_session.h"

#include <functional>
#include <memory>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <string>

namespace Ui {
class Tpreviewdialog;
}

namespace runivo {

// Plays the script's generated program in the editor as the page would: the character on
// a page of a chosen size, in real time scaled by a speed factor or frame by frame, with
// the program's variables, the events that fired and the program's errors.
class Tpreviewdialog : public QDialog {
    Q_OBJECT

  public:
    explicit Tpreviewdialog(QWidget* parent = nullptr);
    // Plays through `player` rather than a worker process of its own.
    Tpreviewdialog(QWidget* parent, std::unique_ptr<PagePlayer> player);
    ~Tpreviewdialog() override;

    // Shows the generator's refusal and returns false, or runs the preview modally and
    // returns true. Pictures come from the script's output folder, which for an untitled
    // script is `untitledFolder`.
    bool ShowPreview(const AnimeScript& script, const std::string& untitledFolder);

    // The steps ShowPreview takes before the dialog opens, for callers that show it
    // themselves: false (message shown) on refusal.
    bool beginPreview(const AnimeScript& script, const std::string& untitledFolder);
    // Moves the program's clock on by `realMs` of real time at the chosen speed, as the
    // play timer does: nothing while the program is still busy (busy()).
    void advanceRealTime(double realMs);

    const PreviewSession& session() const { return m_session; }
    // Whether the program is still at work on what was last asked (its start, a frame, an
    // advance); the dialog answers meanwhile and shows the result when it comes.
    bool busy() const { return m_session.busy(); }
    double speedFactor() const { return m_factor; }
    bool playing() const { return m_timer.isActive(); }
    // How long an export runs before its progress dialog shows.
    void setProgressDelay(int ms) { m_progressDelay = ms; }

  private slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void CheckBox1Click();
    void Timer1Timer();
    void Image1Resize();

  protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setPlaying(bool playing);
    void applyPageSize();
    // Starts the program again on a page of `page`, ending what it was doing; `then` runs
    // once it has started.
    void restartOnPage(QSize page, std::function<void()> then = {});
    QSize chosenPageSize() const;
    void showState();
    void showTrace();
    void showCounters();
    QString stateText() const;

    std::unique_ptr<Ui::Tpreviewdialog> m_ui;
    PreviewSession m_session;
    PictureStore m_pictures;
    QTimer m_timer;
    QTimer m_resizeTimer;
    QElapsedTimer m_elapsed;
    std::size_t m_traceShown = 0;
    double m_factor = 1.0;
    AnimeScript m_script; // what "保存 ..." plays afresh
    int m_progressDelay = 500;
    QSize m_userSize;         // the size the dialog had when it last closed
    QSize m_fittedDialogSize; // the dialog's size when the page was last fitted to it
};

} // namespace runivo
