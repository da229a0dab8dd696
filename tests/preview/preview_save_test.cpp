// SPDX-License-Identifier: GPL-3.0-or-later
// "保存 ..." in the preview dialog, driven through its controls.
#include "model/anime_script.h"
#include "platform/fake_platform.h"
#include "playback/animation_export.h"
#include "preview/preview_dialog.h"
#include "tests/support/decoded_animation.h"
#include "tests/support/decoded_gif.h"
#include "tests/support/modal_driver.h"
#include "tests/support/preview_answer.h"
#include "tests/support/runtime_positions.h"
#include "tests/support/script_fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;
using runivo::test::DecodedGif;
using runivo::test::DecodeGifFile;
using runivo::test::PixelBox;

namespace {

// This is red, green and blue without alpha, the same colour that ScriptInFolder fills its picture
// with, so the decoder can find the character by colour.
constexpr std::uint32_t kBlue = 0x0000FF;

// Looks a control up by object name and type at any depth below w. A missing one ends the whole
// run through qFatal, so callers can use the result without a null check; renaming a control in
// the dialog stops these tests here.
template <class T> T* child(QWidget& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// A script in a folder of its own whose blue 32 x 32 character starts at (10, 20) and moves
// by (6, 4) every 80 ms.
struct ScriptInFolder {
    // The folder and all in it are deleted with this object. The tests declare it before the
    // dialog, so it outlives the dialog that reads from it.
    QTemporaryDir dir;
    // The picture is named without a folder. It has to match the file saved in the constructor,
    // which lies beside the script's own path.
    AnimeScript script = runivo::test::NewScript({"c.png"});

    ScriptInFolder() {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 255));
        picture.save(dir.filePath(QStringLiteral("c.png")), "PNG");
        // Only the name is set: this constructor writes no s.rnv, so c.png is the one file it
        // leaves in the folder.
        script.fileName = QFile::encodeName(dir.filePath(QStringLiteral("s.rnv"))).toStdString();
        script.records[0].posX = "10";
        script.records[0].posY = "20";
        script.records[0].speedX = 6;
        script.records[0].speedY = 4;
        // 80 ms is a whole number of GIF delay units (8 hundredths of a second), so the expected
        // durations come out exact.
        script.frameTiming = 80;
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The list is sorted by name, so two calls can be compared directly to see whether a file has
    // appeared or gone.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files); }
};

} // namespace

// Each test sets up a FakePlatform, a script folder and then the dialog, starts a preview, queues
// the replies that the fake file dialog and questions will give, and clicks the save button. The
// click returns only when the save is over, so results are checked straight after it: first what
// the fake recorded, then the files on disk. Qt Test runs the private slots in the order declared,
// and the slot ending in _data only supplies rows to the test of the same name.
class PreviewSaveTest : public QObject {
    Q_OBJECT

  private slots:
    void savesThePageAndFramesChosen();
    void theSuffixPicksTheFormatAndTheBoxTheBackground();
    void nothingIsWrittenWhenTheSaveStops_data();
    void nothingIsWrittenWhenTheSaveStops();
    void replacingAFileAsksFirstAndTheScriptsOwnAreKept();
};

void PreviewSaveTest::savesThePageAndFramesChosen() {
    FakePlatform fake;
    ScriptInFolder folder;
    Tpreviewdialog d;
    child<QComboBox>(d, "ComboBox1")->setCurrentIndex(0); // 640 x 480
    d.show();
    // The second half is reached only when beginPreview has returned true.
    QVERIFY(d.beginPreview(folder.script, "/opt/runivo/runivo-editor") && test::Answered(d));
    auto* frames = child<QSpinBox>(d, "SpinEdit1");
    QCOMPARE(frames->value(), DefaultExportFrames(80));
    QCOMPARE(frames->maximum(), kMaxExportFrames);
    child<QPushButton>(d, "Button2")->click(); // a frame on: the export still starts afresh
    QVERIFY(test::Answered(d));
    // Remembered so that the last check can tell whether exporting moved the preview on.
    const double shownFrame = d.session().report().fc;
    // With the old number selected, the typed digit replaces it; otherwise the 9 would be inserted
    // into the default count.
    frames->selectAll();
    QTest::keyClicks(frames, QStringLiteral("9"));
    QCOMPARE(frames->value(), 9);

    // The reply has to be queued before the click, as the file dialog is asked for during it.
    fake.saveFiles.push_back(folder.path("walk.gif"));
    child<QPushButton>(d, "Button4")->click();

    // walk.gif did not exist, so there is no question about replacing it, and no error either.
    QCOMPARE(fake.shown.size(), std::size_t(0));
    QCOMPARE(fake.fileDialogs.size(), std::size_t(1));
    QCOMPARE(fake.fileDialogs[0].title, QStringLiteral("アニメーションを保存"));
    QCOMPARE(fake.fileDialogs[0].defaultSuffix, QStringLiteral("gif"));
    // The five formats, then every file.
    QCOMPARE(fake.fileDialogs[0].filters.size(), 6);
    for (const char* suffix : {"*.gif", "*.webp", "*.png", "*.webm", "*.mp4"})
        QVERIFY(fake.fileDialogs[0].filters.filter(QLatin1String(suffix)).size() == 1);
    const DecodedGif gif = DecodeGifFile(QFile::encodeName(folder.path("walk.gif")).toStdString());
    QCOMPARE(gif.error, std::string());
    QCOMPARE(gif.width, 640);
    QCOMPARE(gif.height, 480);
    QVERIFY(gif.loopsForever);
    QCOMPARE(gif.frames.size(), std::size_t(9));
    // GIF counts delays in hundredths of a second: 80 ms is 8, and nine frames make 72.
    QCOMPARE(gif.totalDelay(), 9 * 8);
    // The expected places come from running the script from its start. The preview has already
    // been moved on, so an export that continued from there would be out of step with them.
    const std::vector<QPoint> at = runivo::test::RuntimePositions(folder.script, {640, 480}, 9);
    QCOMPARE(at.size(), std::size_t(9));
    // The first, middle and last of the nine frames. The box must be the full 32 x 32, so a
    // clipped or smeared character fails as well as a misplaced one.
    for (const std::size_t k : {0u, 4u, 8u})
        QCOMPARE(gif.find(k, kBlue), std::optional(PixelBox{at[k].x(), at[k].y(), 32, 32}));
    // The preview itself stays where it was.
    QCOMPARE(d.session().report().fc, shownFrame);
}

void PreviewSaveTest::theSuffixPicksTheFormatAndTheBoxTheBackground() {
    FakePlatform fake;
    ScriptInFolder folder;
    Tpreviewdialog d;
    child<QComboBox>(d, "ComboBox1")->setCurrentIndex(0); // 640 x 480
    d.show();
    QVERIFY(d.beginPreview(folder.script, "/opt/runivo/runivo-editor") && test::Answered(d));
    child<QSpinBox>(d, "SpinEdit1")->setValue(5);
    auto* transparent = child<QCheckBox>(d, "CheckBox2");
    QCOMPARE(transparent->text(), QStringLiteral("背景を透明にする"));
    QVERIFY(!transparent->isChecked());
    transparent->click();
    // The capitals are deliberate: the suffix has to select WebP whatever its case.
    fake.saveFiles.push_back(folder.path("walk.WEBP"));
    child<QPushButton>(d, "Button4")->click();

    QCOMPARE(fake.shown.size(), std::size_t(0));
    QFile file(folder.path("walk.WEBP"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const runivo::test::DecodedAnimation webp =
        runivo::test::DecodeWebp(file.readAll().toStdString());
    QCOMPARE(webp.error, std::string());
    QCOMPARE(webp.frames.size(), std::size_t(5));
    QCOMPARE(webp.durationMs, 5 * 80LL);
    const QImage& last = webp.frames.back().image;
    // The place in the fifth frame, to match the last decoded image.
    const QPoint at = runivo::test::RuntimePositions(folder.script, {640, 480}, 5).back();
    // The character starts at (10, 20) and moves right and down, so this corner is always
    // background.
    QCOMPARE(qAlpha(last.pixel(0, 0)), 0);
    // (16, 16) from the top left is the middle of the picture. qRgb carries full alpha, so this
    // also checks that the character itself stays opaque.
    QCOMPARE(last.pixel(at + QPoint(16, 16)), qRgb(0, 0, 255));
}

// The values in a row follow the order of the columns, and the test fetches each by the name and
// type given here. The two counts tell apart messages shown as errors (a folder that cannot be
// written to) from plain ones (a choice that is refused).
void PreviewSaveTest::nothingIsWrittenWhenTheSaveStops_data() {
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("pressCancel");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("errorsShown");
    QTest::addColumn<int>("plainsShown");
    QTest::newRow("file dialog cancelled") << false << QString() << false << false << 0 << 0;
    QTest::newRow("cancel while writing")
        << true << QStringLiteral("old.gif") << true << false << 0 << 0;
    QTest::newRow("cancel while writing a video")
        << true << QStringLiteral("old.webm") << true << false << 0 << 0;
    QTest::newRow("folder missing")
        << true << QStringLiteral("no/such/a.gif") << false << false << 1 << 0;
    QTest::newRow("transparent MP4")
        << true << QStringLiteral("old.mp4") << false << true << 0 << 1;
    QTest::newRow("a suffix of no format")
        << true << QStringLiteral("old.txt") << false << false << 0 << 1;
}

void PreviewSaveTest::nothingIsWrittenWhenTheSaveStops() {
    QFETCH(bool, chooseFile);
    QFETCH(QString, target);
    QFETCH(bool, pressCancel);
    QFETCH(bool, transparent);
    QFETCH(int, errorsShown);
    QFETCH(int, plainsShown);
    FakePlatform fake;
    ScriptInFolder folder;
    // Every target inside the folder exists already, so a save that opened its target too early
    // would show as lost content. Each QFile closes at the end of its turn, which puts the bytes
    // on disk before the dialog runs.
    for (const char* name : {"old.gif", "old.webm", "old.mp4", "old.txt"}) {
        QFile old(folder.path(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const QStringList before = folder.entries();
    Tpreviewdialog d;
    // Without a delay the progress dialog comes up at once, which the cancel rows rely on.
    d.setProgressDelay(0);
    d.show();
    QVERIFY(d.beginPreview(folder.script, "/opt/runivo/runivo-editor") && test::Answered(d));
    // The longest export leaves work to be done when the cancel button is pressed.
    child<QSpinBox>(d, "SpinEdit1")->setValue(kMaxExportFrames);
    child<QCheckBox>(d, "CheckBox2")->setChecked(transparent);
    // With nothing queued the fake file dialog counts as cancelled, which is the first row.
    if (chooseFile) {
        fake.saveFiles.push_back(folder.path(target.toLatin1().constData()));
        fake.answers.push_back(SaveAnswer::Yes); // to replace an old file
    }
    bool cancelPressed = false;
    // Set up before the click, because the click does not return while the modal window is open.
    if (pressCancel)
        runivo::test::whenModalShown([&cancelPressed](QWidget* w) {
            auto* progress = qobject_cast<QProgressDialog*>(w);
            if (!progress)
                qFatal("the modal window is not the progress dialog");
            // The cancel button is the one push button a QProgressDialog has, so no name is
            // needed.
            progress->findChild<QPushButton*>()->click();
            cancelPressed = true;
        });
    child<QPushButton>(d, "Button4")->click();

    // In the cancel rows this proves that the progress dialog really came up.
    QCOMPARE(cancelPressed, pressCancel);
    QCOMPARE(fake.errors().size(), errorsShown);
    QCOMPARE(fake.plains().size(), plainsShown);
    // Catches a partly written or temporary file left beside the target.
    QCOMPARE(folder.entries(), before);
    for (const char* name : {"old.gif", "old.webm", "old.mp4", "old.txt"}) {
        QFile old(folder.path(name));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
}

void PreviewSaveTest::replacingAFileAsksFirstAndTheScriptsOwnAreKept() {
    FakePlatform fake;
    ScriptInFolder folder;
    QFile old(folder.path("old.gif"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closed by hand because this object lives to the end of the test, and the bytes must be on
    // disk before the save.
    old.close();
    QFile picture(folder.path("c.png"));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QByteArray pictureBytes = picture.readAll();
    picture.close();
    Tpreviewdialog d;
    d.show();
    QVERIFY(d.beginPreview(folder.script, "/opt/runivo/runivo-editor") && test::Answered(d));
    child<QSpinBox>(d, "SpinEdit1")->setValue(3);
    // A file that cannot be opened reads as empty, which fails against the non-empty contents
    // expected below.
    const auto contents = [&folder](const char* name) {
        QFile file(folder.path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Counts over the whole test, as the fake's record is not cleared between saves: 1 after the
    // first, 2 after the second.
    const auto questions = [&fake] {
        return std::count_if(fake.shown.begin(), fake.shown.end(),
                             [](const auto& s) { return s.kind == FakePlatform::Shown::Question; });
    };

    // No: the dialog stays open (and is then closed); the old file stays.
    fake.saveFiles = {folder.path("old.gif"), std::nullopt};
    fake.answers = {SaveAnswer::No};
    child<QPushButton>(d, "Button4")->click();
    QCOMPARE(questions(), 1);
    QCOMPARE(fake.shown.back().text, folder.path("old.gif"));
    QVERIFY(fake.fileDialogs.back().confirmReplace);
    QCOMPARE(contents("old.gif"), QByteArray("old"));

    // Yes: replaced by the animation.
    fake.saveFiles = {folder.path("old.gif")};
    fake.answers = {SaveAnswer::Yes};
    child<QPushButton>(d, "Button4")->click();
    QCOMPARE(questions(), 2);
    QCOMPARE(DecodeGifFile(QFile::encodeName(folder.path("old.gif")).toStdString()).frames.size(),
             std::size_t(3));

    // The script's own picture, even when the user says to replace it, is refused.
    fake.saveFiles = {folder.path("c.png")};
    // The Yes is there so that only the check on the script's own files can stop this save.
    fake.answers = {SaveAnswer::Yes};
    child<QPushButton>(d, "Button4")->click();
    QCOMPARE(fake.plains().size(), 1);
    QVERIFY(fake.plains().front().contains(QStringLiteral("スクリプトのファイルかその画像")));
    QCOMPARE(contents("c.png"), pictureBytes);
}

QTEST_MAIN(PreviewSaveTest)
#include "preview_save_test.moc"
