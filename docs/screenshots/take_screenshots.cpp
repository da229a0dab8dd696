// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the editor's screenshots for the documentation from the real windows and dialogs,
// with the walkthrough's scripts and a real picture made in a folder of its own. Run it on
// an X server with a window manager (scripts/take-screenshots.sh does), so that the windows
// have their frames: `docs_screenshots DOCS_FOLDER WORK_FOLDER`.
#include "app/edit_menu.h"
#include "app/forms.h"
#include "app/startup.h"
#include "app/unit1_main_window.h"
#include "editing/entry_operations.h"
#include "editing/record_actions.h"
#include "language/interface_language.h"
#include "model/script_file.h"
#include "platform/qt_platform.h"
#include "preview/preview_dialog.h"
#include "tests/support/child_widget.h"

#include <functional>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace runivo;

namespace {

QString g_docs;

void Settle() {
    QTest::qWait(300); // the window manager maps and frames the window, Qt paints it
}

// What the user sees of `rect` on the screen, window frames and menus included.
QImage ScreenArea(const QRect& rect) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage();
}

void Save(const QImage& image, const QString& name) {
    const QString path = g_docs + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    qInfo("%s", qPrintable(path));
}

void SaveFramed(QWidget& window, const QString& name) {
    Settle();
    Save(ScreenArea(window.frameGeometry()), name);
}

// Runs `open`, which opens a modal dialog, and hands the dialog to `shoot` once it is up;
// `shoot` must close it.
void WithDialog(const std::function<void()>& open, std::function<void(QDialog&)> shoot) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    QWidget* before = QApplication::activeModalWidget();
    *poll = [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog != before && dialog->isVisible()) {
            Settle();
            shoot(*dialog);
            return;
        }
        if (clock->elapsed() > 10000)
            qFatal("no dialog opened");
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(0, *poll);
    open();
}

// The dialog's own drawing, without the frame, for the tables of dialogs.
void ShootInside(QDialog& dialog, const QString& name) {
    Save(dialog.grab().toImage(), name);
    dialog.reject();
}

void ShootFramed(QDialog& dialog, const QString& name) {
    Save(ScreenArea(dialog.frameGeometry()), name);
    dialog.reject();
}

// The walkthrough's picture: a 32 × 32 smiley.
void WriteSmiley(const QString& path) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(255, 214, 0));
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(10, 10, 3.5, 5));
    painter.drawEllipse(QRectF(18.5, 10, 3.5, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(8, 10, 16, 14), 200 * 16, 140 * 16);
    painter.end();
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

// The walkthrough's script at each of its stages: the picture, the event that turns back at
// x = 300, the initial speed of 5.
AnimeScript WalkthroughScript(int stage) {
    AnimeScript script;
    ResetScript(script);
    script.records[0].images.emplace_back("smile.png");
    if (stage >= 2) {
        script.eventCount = 1;
        EventRecord& turn = script.records[1];
        turn.conditions[0].variable = ConditionVariable::CharacterX;
        turn.conditions[0].value = "300";
        turn.conditions[0].comparison = Comparison::AtLeast;
        turn.hasSpeedX = true;
        turn.speedX = -4;
    }
    if (stage >= 3)
        script.records[0].speedX = 5;
    return script;
}

QAction* Action(Tmain& w, const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

// The window with one of its menus open.
void ShootMenu(Tmain& w, const char* menuName, const QString& name) {
    auto* menu = w.findChild<QMenu*>(QString::fromLatin1(menuName));
    w.menuBar()->setActiveAction(menu->menuAction());
    Settle();
    const QRect frame = w.frameGeometry();
    const QRect popup = menu->frameGeometry();
    Save(ScreenArea(QRect(frame.topLeft(),
                          QPoint(std::max(frame.right(), popup.right()), popup.bottom() + 8))),
         name);
    menu->close();
    w.menuBar()->setActiveAction(nullptr);
}

// Puts the walkthrough's script at `stage` into the window as the user's edits would have
// made it, the file name left as it is.
void ShowStage(Tmain& w, int stage) {
    AnimeScript script = WalkthroughScript(stage);
    script.fileName = w.document().fileName();
    w.document().start(std::move(script));
    w.ListBox1()->clearSelection();
    w.ListBox1()->setCurrentRow(-1);
}

// Types `path` into a file dialog's name field, shoots the dialog and accepts the name. The
// dialog shows the walkthrough's folder, not the documents folder of whoever runs this.
void TypeShootAndAccept(QDialog& files, const QString& path, const QString& name) {
    if (auto* dialog = qobject_cast<QFileDialog*>(&files))
        dialog->setDirectory(QFileInfo(path).absolutePath());
    test::child<QLineEdit>(files, "fileNameEdit")->setText(path);
    Settle();
    Save(ScreenArea(files.frameGeometry()), name);
    files.accept();
}

// A label of the preview whose text contains `text`.
bool PreviewShows(QDialog& preview, const QString& text) {
    for (const QLabel* label : preview.findChildren<QLabel*>())
        if (label->text().contains(text))
            return true;
    return false;
}

// Steps the paused preview on to frame `fc`. Each step's frame is answered through the
// event loop, and a click while one is running is ignored: the readout must move on before
// the next.
void StepTo(QDialog& preview, int fc) {
    const QRegularExpression frame(QStringLiteral("^fc\\s+(\\d+)"));
    auto* readout = test::child<QLabel>(preview, "Label1");
    const auto shown = [&] { return frame.match(readout->text()).captured(1).toInt(); };
    QElapsedTimer clock;
    clock.start();
    while (shown() < fc && clock.elapsed() < 30000) {
        const int before = shown();
        test::child<QPushButton>(preview, "Button2")->click();
        while (shown() == before && clock.elapsed() < 30000)
            QTest::qWait(5);
    }
}

void ShootPreview(Tmain& w) {
    WithDialog(
        [&] { w.preview1Click(); },
        [](QDialog& d) {
            Save(ScreenArea(d.frameGeometry()), QStringLiteral("walkthrough/22-preview.png"));
            Save(ScreenArea(d.frameGeometry()), QStringLiteral("preview/preview.png"));
            // Frame 24, then playing.
            for (int i = 0; i < 24; ++i)
                test::child<QPushButton>(d, "Button2")->click();
            test::child<QPushButton>(d, "Button1")->click();
            QTest::qWait(30);
            Save(ScreenArea(d.frameGeometry()),
                 QStringLiteral("walkthrough/23-preview-playing.png"));
            // Faster, with the trail, until the event has run and a little after.
            test::child<QPushButton>(d, "Button1")->click(); // pause
            test::child<QComboBox>(d, "ComboBox2")->setCurrentIndex(4);
            test::child<QCheckBox>(d, "CheckBox1")->click();
            test::child<QPushButton>(d, "Button3")->click(); // from the start
            test::child<QPushButton>(d, "Button1")->click();
            QElapsedTimer clock;
            clock.start();
            while (!PreviewShows(d, QStringLiteral("1/1")) && clock.elapsed() < 30000)
                QTest::qWait(20);
            test::child<QPushButton>(d, "Button1")->click(); // pause
            // On, a frame at a time, to the frame the walkthrough describes.
            StepTo(d, 107);
            auto* record = test::child<QListWidget>(d, "ListBox1");
            const QList<QListWidgetItem*> fired =
                record->findItems(QStringLiteral("イベント1"), Qt::MatchContains);
            if (!fired.isEmpty())
                record->setCurrentItem(fired.front());
            Settle();
            Save(ScreenArea(d.frameGeometry()), QStringLiteral("walkthrough/24-preview-event.png"));
            d.reject();
        });
}

// The main window where every shot has it, in front.
void ShowMainWindow(Tmain& w) {
    w.resize(554, 500);
    w.move(40, 40);
    w.show();
    w.activateWindow();
    Settle();
}

void TakeAll(const QString& folder) {
    QtPlatform desktop;
    Forms forms;
    Tmain& w = forms.main();
    ShowMainWindow(w);
    EntryOperations& dialogs = forms.entryOperations();

    // 1-2: the window before any script, its file menu; a new script.
    SaveFramed(w, QStringLiteral("walkthrough/01-start.png"));
    ShootMenu(w, "File1", QStringLiteral("walkthrough/02-file-menu.png"));
    w.New1Click();
    SaveFramed(w, QStringLiteral("walkthrough/03-new.png"));
    const QImage fresh = ScreenArea(w.frameGeometry());

    // 3: the character's picture.
    ImageList none;
    WithDialog([&] { dialogs.EditImageSet(none); },
               [](QDialog& d) { ShootFramed(d, QStringLiteral("walkthrough/04-image-set.png")); });
    WithDialog([&] { dialogs.EditImageSet(none); },
               [&](QDialog& d) {
                   WithDialog([&] { test::child<QPushButton>(d, "Button1")->click(); },
                              [&](QDialog& files) {
                                  TypeShootAndAccept(
                                      files, QStringLiteral("smile.png"),
                                      QStringLiteral("walkthrough/05-add-picture.png"));
                              });
                   Settle();
                   Save(d.grab().toImage(), QStringLiteral("dialogs/unit4_image_set_dialog.png"));
                   ShootFramed(d, QStringLiteral("walkthrough/06-image-set-added.png"));
               });
    ShowStage(w, 1);
    SaveFramed(w, QStringLiteral("walkthrough/07-character-listing.png"));

    // 4: the event's condition.
    EventRecord condition = BlankRecord();
    WithDialog([&] { dialogs.EditCondition(condition); },
               [](QDialog& d) {
                   Save(d.grab().toImage(), QStringLiteral("dialogs/unit5_event_dialog.png"));
                   ShootFramed(d, QStringLiteral("walkthrough/08-event-dialog.png"));
               });
    WithDialog([&] { dialogs.EditCondition(condition); },
               [](QDialog& d) {
                   auto* variable = test::child<QComboBox>(d, "ComboBox1");
                   variable->showPopup();
                   Settle();
                   QWidget* popup = QApplication::activePopupWidget();
                   const QRect area =
                       popup ? d.frameGeometry().united(popup->frameGeometry()) : d.frameGeometry();
                   Save(ScreenArea(area), QStringLiteral("walkthrough/09-condition-variables.png"));
                   variable->hidePopup();
                   d.reject();
               });
    EventRecord turn = WalkthroughScript(2).records[1];
    turn.hasSpeedX = false;
    WithDialog([&] { dialogs.EditCondition(turn); },
               [](QDialog& d) {
                   ShootFramed(d, QStringLiteral("walkthrough/10-event-condition-set.png"));
               });

    // 5: its action, a new x speed.
    WithDialog(
        [&] { dialogs.PickAction(ChooserItems(turn)); },
        [](QDialog& d) { ShootFramed(d, QStringLiteral("walkthrough/11-action-chooser.png")); });
    std::int16_t speedX = 0, speedY = 0;
    WithDialog(
        [&] { dialogs.EditSpeed(speedX, speedY, 32, 32, true, false); },
        [](QDialog& d) { ShootFramed(d, QStringLiteral("walkthrough/12-speed-dialog.png")); });
    speedX = -4;
    WithDialog([&] { dialogs.EditSpeed(speedX, speedY, 32, 32, true, false); },
               [](QDialog& d) {
                   Save(d.grab().toImage(), QStringLiteral("grid/speed_dialog.png"));
                   ShootFramed(d, QStringLiteral("walkthrough/13-speed-dragged.png"));
               });
    ShowStage(w, 2);
    SaveFramed(w, QStringLiteral("walkthrough/14-event-listing.png"));
    const QImage withEvent = ScreenArea(w.frameGeometry());

    // 6: the initial speed.
    std::int16_t initialX = 5, initialY = 0;
    WithDialog(
        [&] { dialogs.EditSpeed(initialX, initialY, 32, 32, true, true); },
        [](QDialog& d) { ShootFramed(d, QStringLiteral("walkthrough/15-initial-speed.png")); });
    ShowStage(w, 3);
    SaveFramed(w, QStringLiteral("walkthrough/16-initial-speed-listing.png"));

    // 7-8: saved under a name, a new script, the file opened again.
    const QString saved = folder + QStringLiteral("/cat.rnv");
    WithDialog([&] { w.namedsave1Click(); },
               [&](QDialog& files) {
                   TypeShootAndAccept(files, saved, QStringLiteral("walkthrough/17-save-as.png"));
               });
    w.New1Click();
    SaveFramed(w, QStringLiteral("walkthrough/18-new-again.png"));
    WithDialog([&] { w.Open1Click(); },
               [&](QDialog& files) {
                   TypeShootAndAccept(files, saved, QStringLiteral("walkthrough/19-open.png"));
               });
    SaveFramed(w, QStringLiteral("walkthrough/20-reopened.png"));
    ShootMenu(w, "K2", QStringLiteral("walkthrough/21-script-menu.png"));

    // The main window: a new script beside one with an event.
    QImage both(fresh.width() + withEvent.width() - 8, std::max(fresh.height(), withEvent.height()),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, fresh);
    painter.drawImage(fresh.width() - 8, 0, withEvent);
    painter.end();
    Save(both, QStringLiteral("main-window.png"));

    // 9: the preview, before playing, playing, after the event.
    ShootPreview(w);

    // The remaining dialogs of the tables, as a new script opens them.
    std::uint16_t timing = 100;
    WithDialog([&] { dialogs.EditFrameTiming(timing); },
               [](QDialog& d) {
                   ShootInside(d, QStringLiteral("dialogs/unit6_frame_timing_dialog.png"));
               });
    std::uint8_t animeSpeed = 1;
    WithDialog(
        [&] { dialogs.EditAnimeSpeed(animeSpeed, 100, 1); },
        [](QDialog& d) { ShootInside(d, QStringLiteral("dialogs/unit7_anime_speed_dialog.png")); });
    std::int16_t width = 32, height = 32;
    WithDialog(
        [&] { dialogs.EditImageSize(width, height); },
        [](QDialog& d) { ShootInside(d, QStringLiteral("dialogs/unit8_image_size_dialog.png")); });
    bool erase = true;
    WithDialog(
        [&] { dialogs.EditEndType(erase); },
        [](QDialog& d) { ShootInside(d, QStringLiteral("dialogs/unit9_end_type_dialog.png")); });
    std::uint8_t flagOperation = 0;
    std::int16_t flagValue = 0;
    WithDialog(
        [&] { dialogs.EditFlag(flagOperation, flagValue); },
        [](QDialog& d) { ShootInside(d, QStringLiteral("dialogs/unit13_flag_set_dialog.png")); });
    std::int16_t accelX = 1, accelY = -2;
    WithDialog([&] { dialogs.EditAcceleration(accelX, accelY, 32, 32, 5, 0, true, true); },
               [](QDialog& d) { ShootInside(d, QStringLiteral("grid/acceleration_dialog.png")); });
    PositionText startX{"0"}, startY{"0"};
    WithDialog([&] { dialogs.EditStartPoint(startX, startY, 32, 32); },
               [](QDialog& d) {
                   Save(d.grab().toImage(), QStringLiteral("grid/start_point_overview.png"));
                   // A click on the grid picks the reference cell and turns to fine mode.
                   QWidget* grid = test::child<QWidget>(d, "Image1");
                   QTest::mouseClick(grid, Qt::LeftButton, {}, grid->rect().center());
                   Settle();
                   ShootInside(d, QStringLiteral("grid/start_point_fine.png"));
               });

    // The history window beside the main window, one step back.
    const auto step = [&](const char* stepName, const std::function<void(ScriptContent&)>& edit) {
        ScriptContent after = w.document().content();
        edit(after);
        w.document().apply(EditStep{stepName, after});
    };
    step("フレームタイミングを変更", [](ScriptContent& s) { s.frameTiming = 80; });
    step("アニメスピードを変更", [](ScriptContent& s) { s.records[0].animeSpeed = 2; });
    Action(w, "undo1")->trigger();
    Action(w, "history1")->trigger();
    QWidget& history = *w.editMenu().historyWindow();
    history.resize(history.width(), w.height());
    Settle();
    Save(ScreenArea(w.frameGeometry().united(history.frameGeometry())),
         QStringLiteral("history-window.png"));
    history.close();
    w.document().markSaved(); // closing asks nothing
}

// The main window with the walkthrough's event, the event dialog and the preview, in
// English.
void TakeEnglish(const QString& folder) {
    UseLanguage(InterfaceLanguage::English);
    QtPlatform desktop;
    Forms forms;
    Tmain& w = forms.main();
    ShowMainWindow(w);
    w.OpenScriptFile((folder + QStringLiteral("/cat.rnv")).toStdString()); // the pictures' folder
    ShowStage(w, 3);
    Settle();
    SaveFramed(w, QStringLiteral("main-window-en.png"));
    EventRecord condition = WalkthroughScript(2).records[1];
    WithDialog(
        [&] { forms.entryOperations().EditCondition(condition); },
        [](QDialog& d) { ShootFramed(d, QStringLiteral("dialogs/unit5_event_dialog-en.png")); });
    Tpreviewdialog& preview = forms.previewdialog();
    preview.beginPreview(w.document().script(), folder.toStdString());
    preview.show();
    Settle();
    StepTo(preview, 30); // the character on its way
    Settle();
    ShootFramed(preview, QStringLiteral("preview/preview-en.png"));
    preview.close();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    runivo::PrepareApplication(app); // the editor's own look: its style, its translations
    if (argc != 3) {
        qCritical("usage: docs_screenshots DOCS_FOLDER WORK_FOLDER");
        return 2;
    }
    g_docs = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The walkthrough's folder, named in its text and in the captions: the picture, the
    // saved script, the working folder the file dialogs open in.
    const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (!QDir().mkpath(folder))
        qFatal("cannot make %s", qPrintable(folder));
    WriteSmiley(folder + QStringLiteral("/smile.png"));
    QDir::setCurrent(folder);
    // Whatever language an earlier run left chosen.
    UseLanguage(InterfaceLanguage::Japanese);
    TakeAll(folder);
    TakeEnglish(folder);
    return 0;
}
