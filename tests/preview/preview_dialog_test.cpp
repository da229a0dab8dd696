// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/cp932_codec.h"
#include "generator/generate_script.h"
#include "model/anime_script.h"
#include "platform/fake_platform.h"
#include "playback/script_error_text.h"
#include "preview/preview_canvas.h"
#include "preview/preview_dialog.h"
#include "runtime/worker_page_player.h"
#include "tests/support/child_widget.h"
#include "tests/support/modal_driver.h"
#include "tests/support/preview_answer.h"
#include "tests/support/script_fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <QWindow>

using namespace runivo;

namespace {

const QColor kPictureColour(0, 0, 255);

using test::NewScript;

// An event whose one condition is `variable` >= `value`.
EventRecord& AddEvent(AnimeScript& script, std::uint8_t variable, const char* value) {
    EventRecord& e = test::AddEvent(script);
    e.conditions[0].variable = variable;
    e.conditions[0].value = value;
    e.conditions[0].comparison = Comparison::AtLeast;
    return e;
}

using test::child;

// Clicks and waits for what the click asked of the program, each time.
void click(Tpreviewdialog& d, const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) {
        child<QPushButton>(d, button)->click();
        QVERIFY(test::Answered(d));
    }
}

// Moves the clock on as the play timer does and waits for the frames.
void advance(Tpreviewdialog& d, double realMs) {
    d.advanceRealTime(realMs);
    QVERIFY(test::Answered(d));
}

// The counters as one line, wherever the label wrapped them.
QString counters(QWidget& d) {
    return child<QLabel>(d, "Label2")->text().replace(QLatin1Char('\n'), QStringLiteral("  "));
}

QString readout(QWidget& d) {
    return child<QLabel>(d, "Label1")->text().simplified();
}

// A folder beside the script holding a 32 x 32 picture of one colour named たま.png.
struct ScriptFolder {
    QTemporaryDir dir;
    ScriptFolder() {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(kPictureColour);
        picture.save(dir.filePath(QStringLiteral("たま.png")), "PNG");
    }
    static std::string pictureName() { return ToCp932(QStringLiteral("たま.png")); }
    void place(AnimeScript& script) const {
        script.fileName = QFile::encodeName(dir.filePath(QStringLiteral("s.rnv"))).toStdString();
    }
};

// The canvas's pixel at page point `at`, with the page drawn unscaled.
QColor pagePixel(Tpreviewdialog& d, QPoint at) {
    auto* canvas = child<PreviewCanvas>(d, "Image1");
    if (canvas->scale() != 1.0)
        qFatal("the page is scaled: %f", canvas->scale());
    const QImage image = canvas->grab().toImage();
    return image.pixelColor(canvas->pageRect().topLeft().toPoint() + at);
}

// The processes this one has started and not yet reaped.
int WorkerChildren() {
    int children = 0;
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile list(tasks.next() + QStringLiteral("/children"));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pids = list.readAll().simplified();
        if (!pids.isEmpty())
            children += static_cast<int>(pids.count(' ')) + 1;
    }
    return children;
}

// Plays `program` in the worker whatever script the dialog was given: the generator lets
// no loop out of a file's texts, but the window must answer whatever a program does.
class ProgramInTheWorker : public PagePlayer {
  public:
    explicit ProgramInTheWorker(QString program) : m_program(std::move(program)) {}
    bool boot(const PlayerSettings& settings) override { return m_worker.boot(ours(settings)); }
    std::vector<PlayedFrame> stepFrames(int count) override { return m_worker.stepFrames(count); }
    std::vector<PlayedFrame> advanceTo(qint64 time) override { return m_worker.advanceTo(time); }
    const PlayerState& state() const override { return m_worker.state(); }
    void bootAsync(const PlayerSettings& settings, std::function<void(bool)> done) override {
        m_worker.bootAsync(ours(settings), std::move(done));
    }
    void stepFramesAsync(int count, FramesDone done) override {
        m_worker.stepFramesAsync(count, std::move(done));
    }
    void advanceToAsync(qint64 time, FramesDone done) override {
        m_worker.advanceToAsync(time, std::move(done));
    }
    void stop() override { m_worker.stop(); }

  private:
    PlayerSettings ours(PlayerSettings settings) const {
        settings.program = m_program;
        return settings;
    }
    QString m_program;
    WorkerPagePlayer m_worker;
};

// A page program that starts with `start` and runs `frame` in every frame, 50 ms apart.
QString PageProgram(const char* start, const char* frame) {
    return QStringLiteral("var fc = 0;\n"
                          "function boot(){ %1 setInterval(\"doframe()\", 50); }\n"
                          "function doframe(){ fc++; %2 }\n")
        .arg(QLatin1String(start), QLatin1String(frame));
}

} // namespace

class PreviewDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void motionFollowsSpeedAndAcceleration_data();
    void motionFollowsSpeedAndAcceleration();
    void pageSizeGivesWidthAndHeight();
    void runCountAndEndSeenInTrace();
    void countersWrapBetweenEvents();
    void missingPictureDrawnAsPlaceholder();
    void picturesComeFromTheScriptFilesFolder();
    void scriptErrorNamesItsOrigin_data();
    void scriptErrorNamesItsOrigin();
    void rareErrorsKeepTheEngineText_data();
    void rareErrorsKeepTheEngineText();
    void errorStaysWhenItsLineShrinksTheCanvas();
    void opensCentredAndKeepsTheUsersSize();
    void restartReturnsToFrameZero();
    void fitToWindowFollowsTheCanvas();
    void playFollowsRealTime();
    void showPreviewRunsModally();
    void answersWhateverTheProgramDoes_data();
    void answersWhateverTheProgramDoes();
    void refusalShowsMessageAndNoDialog_data();
    void refusalShowsMessageAndNoDialog();
    void onlyThePreviewCopyHasProbes();
};

void PreviewDialogTest::motionFollowsSpeedAndAcceleration_data() {
    QTest::addColumn<int>("speedIndex");
    QTest::addColumn<double>("realMs");
    // The pictures' wait ends at 1,000 ms; the frames then come every 100 ms, so 1,500 ms
    // of the program's time hold five frames, however fast it plays.
    QTest::newRow("x1") << 2 << 1500.0;
    QTest::newRow("x4") << 4 << 375.0;
    QTest::newRow("x1/4") << 0 << 6000.0;
    QTest::newRow("frame by frame") << -1 << 0.0;
}

void PreviewDialogTest::motionFollowsSpeedAndAcceleration() {
    QFETCH(int, speedIndex);
    QFETCH(double, realMs);
    FakePlatform fake;
    ScriptFolder folder;
    AnimeScript script = NewScript({});
    script.records[0].images = {ScriptFolder::pictureName()};
    folder.place(script);
    EventRecord& start = script.records[0];
    start.posX = "10";
    start.posY = "20";
    start.speedX = 3;
    start.speedY = -1;
    start.accelX = 1;
    start.accelY = 2;

    Tpreviewdialog d;
    child<QComboBox>(d, "ComboBox1")->setCurrentIndex(0); // 640 x 480: drawn unscaled
    d.resize(1100, 800);
    d.show();
    QVERIFY(d.beginPreview(script, "/opt/runivo/runivo-editor") && test::Answered(d));
    if (speedIndex < 0) {
        click(d, "Button2", 5);
    } else {
        child<QComboBox>(d, "ComboBox2")->setCurrentIndex(speedIndex);
        advance(d, realMs - 1);
        QCOMPARE(d.session().report().fc, 4.0);
        advance(d, 1);
    }
    // x = 10 + 5 * 3 + (1 + ... + 5) * 1, y = 20 - 5 + (1 + ... + 5) * 2.
    QCOMPARE(
        readout(d),
        QStringLiteral("fc 5 x 40 y 45 vx 8 vy 9 ax 1 ay 2 w 640 h 480 fl 0 絵 pic[0] たま.png"));
    QCOMPARE(pagePixel(d, {40 + 16, 45 + 16}), kPictureColour);
    QCOMPARE(pagePixel(d, {39, 44}), QColor(Qt::white));
    QVERIFY(fake.plains().isEmpty());
}

void PreviewDialogTest::pageSizeGivesWidthAndHeight() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    script.records[0].posX = "w-32";
    script.records[0].posY = "h/2";
    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    QCOMPARE(d.session().report().x, 800 - 32.0); // the default page is 800 x 600
    QCOMPARE(d.session().report().y, 300.0);
    click(d, "Button2");
    child<QComboBox>(d, "ComboBox1")->setCurrentIndex(2);
    QVERIFY(test::Answered(d));
    QCOMPARE(d.session().report().fc, 0.0); // booted again
    QCOMPARE(d.session().report().x, 1024 - 32.0);
    QCOMPARE(d.session().report().y, 384.0);
}

// Six events' counters do not fit the readout's width: each line holds whole counters, as
// wide as the label at most.
void PreviewDialogTest::countersWrapBetweenEvents() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    for (int k = 0; k < 6; ++k)
        AddEvent(script, ConditionVariable::FrameCount, "0").runCount = 10;
    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    d.resize(d.sizeHint());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* label = child<QLabel>(d, "Label2");
    const int width = label->contentsRect().width();
    QStringList lines = label->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.takeFirst(), QStringLiteral("実行: なし"));
    QVERIFY2(lines.size() >= 2, qPrintable(label->text()));
    static const QRegularExpression counter(QStringLiteral("^イベント[1-6]: 0/10$"));
    QStringList all;
    for (const QString& line : lines) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= width, qPrintable(line));
        for (const QString& item : line.split(QStringLiteral("  "))) {
            QVERIFY2(counter.match(item).hasMatch(), qPrintable(item));
            all << item;
        }
    }
    QCOMPARE(all.size(), 6);
}

void PreviewDialogTest::runCountAndEndSeenInTrace() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    EventRecord& twice = AddEvent(script, ConditionVariable::FrameCount, "0");
    twice.runCount = 2;
    twice.hasSpeedX = true;
    twice.speedX = 5;
    // Ending events and unlimited ones leave the program's own counters alone.
    EventRecord& end = AddEvent(script, ConditionVariable::FrameCount, "5");
    end.conditions[0].comparison = Comparison::Equal;
    end.runCount = 1;
    end.hasEnd = true;
    end.endErase = true;
    EventRecord& always = AddEvent(script, ConditionVariable::FrameCount, "0");
    always.runCount = 0;

    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    // The preview's own state from the first moment: the page's status text (the author
    // credit the program shows while it loads) is the page's, not the preview's. Nothing of
    // the page is in view before its first frame, paused or not.
    QCOMPARE(child<QLabel>(d, "Label3")->text(), QStringLiteral("状態: 読み込み中"));
    click(d, "Button1");
    QVERIFY(d.playing());
    QCOMPARE(child<QPushButton>(d, "Button1")->text(), QStringLiteral("一時停止"));
    advance(d, 500);
    QCOMPARE(d.session().trace().total(), std::size_t{0});
    QCOMPARE(child<QLabel>(d, "Label3")->text(), QStringLiteral("状態: 読み込み中"));
    advance(d, 500 + 4 * 100);
    QVERIFY(d.playing());
    QCOMPARE(counters(d),
             QStringLiteral("実行: イベント3  イベント1: 2/2  イベント2: 0/1  イベント3: 2/∞"));
    QCOMPARE(child<QLabel>(d, "Label3")->text(), QStringLiteral("状態: 再生中"));
    advance(d, 100);

    std::vector<int> fired;
    for (const FrameFiring& f : d.session().trace().frames())
        fired.push_back(f.fired);
    QCOMPARE(fired, (std::vector<int>{1, 1, 3, 3, 2}));
    QCOMPARE(counters(d),
             QStringLiteral("実行: イベント2  イベント1: 2/2  イベント2: 1/1  イベント3: 2/∞"));
    auto* list = child<QListWidget>(d, "ListBox1");
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->item(0)->text(), QStringLiteral("fc 1: イベント1  [1/2 0/1 0/∞]"));
    QCOMPARE(list->item(3)->text(), QStringLiteral("fc 4: イベント3  [2/2 0/1 2/∞]"));
    QCOMPARE(list->item(4)->text(), QStringLiteral("fc 5: イベント2  [2/2 1/1 2/∞]"));

    // The end stopped the frames, hid the character where it stood and is told.
    QVERIFY(!d.playing());
    QCOMPARE(child<QPushButton>(d, "Button1")->text(), QStringLiteral("再生"));
    QCOMPARE(child<QLabel>(d, "Label3")->text(),
             QStringLiteral("状態: アニメーションが終わりました"));
    QVERIFY(!d.session().character().visible);
    QCOMPARE(d.session().report().x, 20.0); // four frames at speed 5; the fifth ended
    advance(d, 10'000);
    QCOMPARE(d.session().report().fc, 5.0);
    QCOMPARE(list->count(), 5);
}

// The pictures are looked for where the pages go: the script file's own folder, however its
// name reads in code page 932.
void PreviewDialogTest::picturesComeFromTheScriptFilesFolder() {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("デスクトップ"));
    QVERIFY(QDir().mkpath(folder));
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    QVERIFY(picture.save(folder + QStringLiteral("/たま.png"), "PNG"));
    AnimeScript script = NewScript({});
    script.records[0].images = {ScriptFolder::pictureName()};
    script.fileName = QFile::encodeName(folder + QStringLiteral("/s.rnv")).toStdString();

    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/opt/runivo/runivo-editor") && test::Answered(d));
    QCOMPARE(child<QLabel>(d, "Label4")->text(), QString());
}

void PreviewDialogTest::missingPictureDrawnAsPlaceholder() {
    FakePlatform fake;
    ScriptFolder folder;
    AnimeScript script = NewScript({"gone.gif", "gone.gif"});
    folder.place(script);
    script.records[0].posX = "100";
    script.records[0].posY = "50";
    script.records[0].width = 120;
    script.records[0].height = 40;
    // A picture in the file that is not one: unreadable.
    QFile broken(folder.dir.filePath(QStringLiteral("bad.gif")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a but not really");
    broken.close();
    // A picture that never ends: read up to its bound, then drawn as missing.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"),
                        folder.dir.filePath(QStringLiteral("endless.png"))));
    EventRecord& e = AddEvent(script, ConditionVariable::FrameCount, "99");
    e.hasCharacter = true;
    e.images = {"bad.gif", "endless.png"};

    Tpreviewdialog d;
    child<QComboBox>(d, "ComboBox1")->setCurrentIndex(0);
    d.resize(1100, 800);
    d.show();
    QVERIFY(d.beginPreview(script, "/opt/runivo/runivo-editor") && test::Answered(d));
    QCOMPARE(
        child<QLabel>(d, "Label4")->text(),
        QStringLiteral("見つからない絵: gone.gif, bad.gif　大きすぎて読まない絵: endless.png"));
    click(d, "Button2");
    QCOMPARE(d.session().character().picture, QStringLiteral("gone.gif"));
    // The placeholder has the element's size: its outline is drawn, the page outside is not.
    const QColor outline = pagePixel(d, {100, 70});
    QVERIFY2(outline.red() > 150 && outline.green() < 100, qPrintable(outline.name()));
    QVERIFY(pagePixel(d, {100 + 119, 70}).red() > 150);
    QCOMPARE(pagePixel(d, {100 + 121, 70}), QColor(Qt::white));
    QCOMPARE(pagePixel(d, {99, 70}), QColor(Qt::white));
    // The name is written inside it: some dark text pixels in the middle band.
    const QImage image = child<PreviewCanvas>(d, "Image1")->grab().toImage();
    const QPoint page = child<PreviewCanvas>(d, "Image1")->pageRect().topLeft().toPoint();
    int textPixels = 0;
    for (int x = 102; x < 218; ++x)
        for (int y = 52; y < 88; ++y)
            textPixels += image.pixelColor(page + QPoint(x, y)).lightness() < 150;
    QVERIFY(textPixels > 20);
}

void PreviewDialogTest::scriptErrorNamesItsOrigin_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("engine");
    // Whether a browser would run the next frame: not after a start that failed.
    QTest::addColumn<bool>("browserGoesOn");
    // No script may hold a text outside arithmetic, so the one error a text still meets is a
    // name read before it has its value: the start position is set before the speeds.
    QTest::newRow("start position")
        << "start" << QStringLiteral("初期設定の開始位置のx「vx」: vx という名前はありません")
        << QStringLiteral("ReferenceError: vx is not defined") << false;
}

void PreviewDialogTest::scriptErrorNamesItsOrigin() {
    QFETCH(QString, where);
    QFETCH(QString, message);
    QFETCH(QString, engine);
    QFETCH(bool, browserGoesOn);
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    EventRecord& first = AddEvent(script, ConditionVariable::FrameCount, "3");
    first.runCount = 0;
    first.hasMove = true;
    EventRecord& second = AddEvent(script, ConditionVariable::CharacterX, "0");
    second.runCount = 0;
    second.conditions[1] = second.conditions[0];
    if (where == "start")
        script.records[0].posX = "vx";

    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    click(d, "Button1");
    advance(d, 1000 + 3 * 100);
    QVERIFY(!d.playing());
    auto* label = child<QLabel>(d, "Label5");
    QCOMPARE(label->text(), QStringLiteral("エラー: ") + message);
    // The engine's own words stay at hand, with the line of the program they point at.
    QVERIFY2(label->toolTip().startsWith(QStringLiteral("JavaScript: ") + engine),
             qPrintable(label->toolTip()));
    QVERIFY2(label->toolTip().contains(QStringLiteral("行目")), qPrintable(label->toolTip()));
    QCOMPARE(child<QLabel>(d, "Label3")->text(),
             browserGoesOn
                 ? QStringLiteral("状態: エラーで止まりました（ブラウザでは次のコマから"
                                  "続きます）。「最初から」でやり直せます")
                 : QStringLiteral("状態: エラーで止まりました。「最初から」でやり直せます"));
    // Frame by frame stays stopped at the error.
    const double fc = d.session().report().fc;
    click(d, "Button2");
    QCOMPARE(d.session().report().fc, fc);
}

void PreviewDialogTest::rareErrorsKeepTheEngineText_data() {
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("where");   // the file the error names
    QTest::addColumn<int>("reachedLine"); // the probed line of the last marker, 0: none
    QTest::newRow("not a picture")
        << "TypeError: Cannot read property 'src' of undefined"
        << "  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;"
        << QStringLiteral("フレームごとの絵の切り替え: 表示する絵として使える値ではありません")
        << "program" << 0;
    QTest::newRow("other kind in a condition")
        << "RangeError: Invalid array length"
        << "  if(x>=0){" << QStringLiteral("イベント1の実行条件: RangeError: Invalid array length")
        << "program" << 0;
    QTest::newRow("fixed line") << "TypeError: boom"
                                << "  fc++;"
                                << QStringLiteral("プログラムの%1行目: TypeError: boom")
                                << "program" << 0;
    // A line the engine gets wrong is placed where the program last marked it had got to.
    QTest::newRow("fixed line after a marker")
        << "RangeError: Maximum call stack size exceeded."
        << "  fc++;"
        << QStringLiteral("イベント1の実行条件: RangeError: Maximum call stack size exceeded.")
        << "program" << 1;
    // Outside the program's own lines (a timer's code string) the place stays the engine's.
    QTest::newRow("outside the program")
        << "TypeError: boom"
        << "  fc++;" << QStringLiteral("timer:doframe(): TypeError: boom") << "timer:doframe()"
        << 0;
}

void PreviewDialogTest::rareErrorsKeepTheEngineText() {
    QFETCH(QString, engine);
    QFETCH(QString, failing);
    QFETCH(QString, message);
    QFETCH(QString, where);
    QFETCH(int, reachedLine);
    AnimeScript script = NewScript({"a.png"});
    AddEvent(script, ConditionVariable::CharacterX, "0").runCount = 0;
    std::vector<std::string> program;
    QVERIFY(GenerateScript(script, program).ok());
    const ProbedProgram probed = ProbeProgram(program);
    const auto at = std::find(probed.lines.begin(), probed.lines.end(), failing.toStdString());
    QVERIFY(at != probed.lines.end());
    const int probedLine = static_cast<int>(at - probed.lines.begin()) + 1;
    const int line = probed.programLine(probedLine);

    ScriptError error{engine, probedLine, where};
    if (reachedLine > 0) {
        // The marker before the chain of conditions names the chain's first line.
        const auto chain = std::find(probed.origins.begin(), probed.origins.end(),
                                     LineOrigin{LineOrigin::Condition, 1});
        QVERIFY(chain != probed.origins.end());
        error.reached = static_cast<int>(chain - probed.origins.begin()) + 1;
        const std::string marker =
            "  " + std::string(kReachedMarker) + " = " + std::to_string(error.reached) + ";";
        QVERIFY(std::find(probed.lines.begin(), probed.lines.end(), marker) != probed.lines.end());
    }
    const ScriptErrorText text = DescribeScriptError(error, script, program, probed);
    QCOMPARE(text.message, message.replace(QStringLiteral("%1"), QString::number(line)));
    if (where == QLatin1String("program"))
        QCOMPARE(text.detail,
                 QStringLiteral("JavaScript: %1（プログラムの%2行目）").arg(engine).arg(line));
    else
        QCOMPARE(text.detail, QStringLiteral("JavaScript: %1（%2）").arg(engine, where));
}

void PreviewDialogTest::errorStaysWhenItsLineShrinksTheCanvas() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    // The start fails at once: vy has no value yet when y is set.
    script.records[0].posY = "vy";
    Tpreviewdialog d;
    d.resize(900, 700);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    child<QComboBox>(d, "ComboBox1")->setCurrentIndex(4);
    auto* canvas = child<PreviewCanvas>(d, "Image1");
    const QSize before = canvas->size();
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    const QSize page = d.session().pageSize();
    auto* error = child<QLabel>(d, "Label5");
    QVERIFY(!error->text().isEmpty());
    QTRY_VERIFY(canvas->size() != before); // the error line took its room
    QTest::qWait(400);                     // longer than the canvas's settling time
    QVERIFY(d.session().error().has_value());
    QVERIFY(error->isVisible());
    QCOMPARE(d.session().pageSize(), page);
    const double fc = d.session().report().fc;
    click(d, "Button2");
    QCOMPARE(d.session().report().fc, fc);
}

void PreviewDialogTest::restartReturnsToFrameZero() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    script.records[0].posX = "7";
    script.records[0].speedX = 2;
    EventRecord& e = AddEvent(script, ConditionVariable::FrameCount, "2");
    e.runCount = 1;
    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    const QString atBoot = readout(d);
    child<QCheckBox>(d, "CheckBox1")->click();
    click(d, "Button2", 3);
    QCOMPARE(d.session().report().fc, 3.0);
    QCOMPARE(d.session().trail().size(), std::size_t{3});
    // A long run keeps the last 200 frames in the list and the last 64 places in the trail.
    advance(d, 250 * 100);
    auto* list = child<QListWidget>(d, "ListBox1");
    QCOMPARE(list->count(), 200);
    QCOMPARE(list->item(0)->text(), QStringLiteral("fc 54: —  [1/1]"));
    QCOMPARE(d.session().trail().size(), std::size_t{64});
    click(d, "Button3");
    QCOMPARE(readout(d), atBoot);
    QCOMPARE(d.session().report().fc, 0.0);
    QCOMPARE(d.session().report().x, 7.0);
    QVERIFY(!d.session().character().visible); // the pictures' wait comes again
    QVERIFY(d.session().trace().frames().empty());
    QVERIFY(d.session().trail().empty());
    QCOMPARE(list->count(), 0);
    QVERIFY(counters(d).contains(QStringLiteral("イベント1: 0/1")));
    // The event's one run is available again.
    click(d, "Button2", 2);
    QCOMPARE(d.session().trace().frames().back().fired, 1);
}

void PreviewDialogTest::fitToWindowFollowsTheCanvas() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    script.records[0].posX = "w";
    script.records[0].posY = "h";
    Tpreviewdialog d;
    QCOMPARE(d.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    d.resize(900, 700);
    d.show();
    // Shown, it may shrink only down to what its controls need.
    QVERIFY(!d.minimumSizeHint().isEmpty());
    QCOMPARE(d.minimumSize(), d.minimumSizeHint());
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    auto* canvas = child<PreviewCanvas>(d, "Image1");
    child<QComboBox>(d, "ComboBox1")->setCurrentIndex(4);
    QVERIFY(test::Answered(d));
    const QSize first = canvas->fittingPageSize();
    QCOMPARE(d.session().pageSize(), first);
    QCOMPARE(d.session().report().x, double(first.width()));
    QCOMPARE(canvas->scale(), 1.0);

    d.resize(1100, 800);
    QTRY_VERIFY(canvas->fittingPageSize() != first);
    QTRY_COMPARE(d.session().pageSize(), canvas->fittingPageSize());
    QVERIFY(test::Answered(d));
    QCOMPARE(d.session().report().x, double(canvas->fittingPageSize().width()));
    QCOMPARE(d.session().report().y, double(canvas->fittingPageSize().height()));
}

void PreviewDialogTest::playFollowsRealTime() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    script.frameTiming = 20;
    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    child<QComboBox>(d, "ComboBox2")->setCurrentIndex(4);
    QCOMPARE(d.speedFactor(), 4.0);
    click(d, "Button1");
    // At x4 the second of the pictures' wait takes a quarter of a second.
    QTRY_VERIFY_WITH_TIMEOUT(d.session().report().fc >= 3, 5000);
    click(d, "Button1");
    QVERIFY(!d.playing());
    const double paused = d.session().report().fc;
    QTest::qWait(100);
    QCOMPARE(d.session().report().fc, paused);
}

void PreviewDialogTest::showPreviewRunsModally() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    Tpreviewdialog d;
    QString caption;
    bool modal = false;
    test::whenModalShown([&](QWidget* w) {
        caption = w->windowTitle();
        modal = w->isModal();
        child<QPushButton>(*w, "HelpBtn")->click();
        child<QPushButton>(*w, "Button1")->click();
        child<QPushButton>(*w, "OKBtn")->click();
    });
    QVERIFY(d.ShowPreview(script, "/nowhere/runivo-editor"));
    QCOMPARE(caption, QStringLiteral("プレビュー"));
    QVERIFY(modal);
    QCOMPARE(fake.helpContexts, std::vector<int>{30});
    QVERIFY(!d.playing()); // closing stops the clock
    QVERIFY(fake.plains().isEmpty());
}

void PreviewDialogTest::answersWhateverTheProgramDoes_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("inTheStart");
    QTest::addColumn<QString>("how");
    const struct {
        const char* name;
        QString program;
        bool inTheStart;
    } programs[] = {
        {"frames of 1.9 s", PageProgram("", "var t = Date.now(); while (Date.now() - t < 1900);"),
         false},
        {"a frame that never ends", PageProgram("", "while (1);"), false},
        {"results that never read", PageProgram("", "fc = { valueOf: function () { for (;;); } };"),
         false},
        {"a start that never ends", PageProgram("while (1);", ""), true},
    };
    for (const auto& p : programs)
        for (const char* how : {"閉じる", "Escape", "一時停止"})
            QTest::addRow("%s, %s", p.name, how)
                << p.program << p.inTheStart << QString::fromUtf8(how);
}

// Whatever the program is doing, the window answers at once: its timers run on time while
// the program works, and 閉じる or Escape closes it (the worker ended with it) and 一時停止
// pauses it, each well within the budget of a frame.
void PreviewDialogTest::answersWhateverTheProgramDoes() {
    QFETCH(QString, program);
    QFETCH(bool, inTheStart);
    QFETCH(QString, how);
    FakePlatform fake;
    const AnimeScript script = NewScript({"a.png"});
    constexpr qint64 kAnswersWithin = 500; // a quarter of the budget the program may take

    const int childrenBefore = WorkerChildren();
    Tpreviewdialog d(nullptr, std::make_unique<ProgramInTheWorker>(program));
    const int waitMs = inTheStart ? 600 : 1300; // well into the program's work
    qint64 tickLate = -1, answered = -1;
    bool paused = false, wasBusy = false;
    QElapsedTimer clock;
    test::whenModalShown(
        [&](QWidget* w) {
            child<QPushButton>(*w, "Button1")->click(); // 再生
            // Well into the program's work: its start, or a frame.
            clock.start();
            QTimer::singleShot(waitMs, w, [&, w] {
                tickLate = clock.elapsed() - waitMs;
                wasBusy = d.busy();
                clock.restart();
                if (how == QStringLiteral("閉じる")) {
                    child<QPushButton>(*w, "OKBtn")->click();
                } else if (how == QStringLiteral("Escape")) {
                    QTest::keyClick(w, Qt::Key_Escape);
                } else {
                    child<QPushButton>(*w, "Button1")->click();
                    paused = !d.playing() &&
                             child<QPushButton>(*w, "Button1")->text() == QStringLiteral("再生");
                    answered = clock.elapsed();
                    child<QPushButton>(*w, "OKBtn")->click();
                }
            });
        },
        20000);
    QVERIFY(d.ShowPreview(script, "/nowhere/runivo-editor"));
    if (answered < 0)
        answered = clock.elapsed();
    QVERIFY2(tickLate >= 0 && tickLate < kAnswersWithin, qPrintable(QString::number(tickLate)));
    QVERIFY2(answered < kAnswersWithin, qPrintable(QString::number(answered)));
    QVERIFY(wasBusy); // the program was at work when the window answered
    if (how == QStringLiteral("一時停止"))
        QVERIFY(paused);
    QVERIFY(!d.isVisible());
    QCOMPARE(WorkerChildren(), childrenBefore); // the worker ended with the window
    QVERIFY(!d.busy());
}

void PreviewDialogTest::opensCentredAndKeepsTheUsersSize() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    Tpreviewdialog d;
    const auto centreOffset = [](QWidget* w) {
        const QPoint offset =
            w->frameGeometry().center() - w->screen()->availableGeometry().center();
        return offset.manhattanLength();
    };
    int firstOffset = -1;
    int secondOffset = -1;
    QSize secondSize;
    const QSize userSize(1000, 760);
    test::whenModalShown([&](QWidget* w) {
        firstOffset = centreOffset(w);
        // The window manager's resize: the widget is not asked, it is told.
        w->windowHandle()->resize(userSize);
        QTRY_COMPARE(w->size(), userSize);
        child<QPushButton>(*w, "OKBtn")->click();
    });
    QVERIFY(d.ShowPreview(script, "/nowhere/runivo-editor"));
    test::whenModalShown([&](QWidget* w) {
        secondOffset = centreOffset(w);
        secondSize = w->size();
        child<QPushButton>(*w, "OKBtn")->click();
    });
    QVERIFY(d.ShowPreview(script, "/nowhere/runivo-editor"));
    // Centres are whole pixels: each rectangle's may lie half a pixel off on each axis.
    QVERIFY2(firstOffset >= 0 && firstOffset <= 4, qPrintable(QString::number(firstOffset)));
    QVERIFY2(secondOffset >= 0 && secondOffset <= 4, qPrintable(QString::number(secondOffset)));
    QCOMPARE(secondSize, userSize);
}

void PreviewDialogTest::refusalShowsMessageAndNoDialog_data() {
    QTest::addColumn<QString>("posX"); // none: the script has no picture
    QTest::addColumn<QString>("message");
    QTest::newRow("no character") << QString() << QString::fromUtf8(kNoCharacterMessage) + "。";
    QTest::newRow("markup in a start position")
        << QStringLiteral("<!--")
        << QStringLiteral(
               "初期設定の開始位置のx座標には「</script」「<script」「<!--」を書けません。");
    QTest::newRow("a name the program does not have")
        << QStringLiteral("abc")
        << QStringLiteral("初期設定の開始位置のx座標「abc」") +
               QString::fromUtf8(test::kNotAnExpression) + QStringLiteral("。");
}

void PreviewDialogTest::refusalShowsMessageAndNoDialog() {
    QFETCH(QString, posX);
    QFETCH(QString, message);
    FakePlatform fake;
    AnimeScript script = NewScript({});
    if (!posX.isNull()) {
        script = NewScript({"a.png"});
        script.records[0].posX = posX.toStdString();
    }
    Tpreviewdialog d;
    bool opened = false;
    test::whenModalShown(
        [&](QWidget* w) {
            opened = true;
            w->close();
        },
        300);
    QVERIFY(!d.ShowPreview(script, "/nowhere/runivo-editor"));
    QTest::qWait(400);
    QVERIFY(!opened);
    QVERIFY(!d.isVisible());
    QCOMPARE(fake.plains(), QStringList{message});
}

void PreviewDialogTest::onlyThePreviewCopyHasProbes() {
    FakePlatform fake;
    AnimeScript script = NewScript({"a.png"});
    for (int k = 0; k < 3; ++k)
        AddEvent(script, ConditionVariable::FrameCount, "1").runCount = 0;
    std::vector<std::string> written;
    QVERIFY(GenerateScript(script, written).ok());

    Tpreviewdialog d;
    QVERIFY(d.beginPreview(script, "/nowhere/runivo-editor") && test::Answered(d));
    std::vector<std::string> again;
    QVERIFY(GenerateScript(script, again).ok());
    QCOMPARE(again, written);
    QCOMPARE(d.session().program(), written);

    const std::vector<std::string>& probed = d.session().probed().lines;
    std::vector<std::string> withoutProbes;
    int probes = 0;
    for (std::size_t i = 0; i < probed.size(); ++i) {
        // The markers that tell a run over the time budget where it was.
        if (probed[i].find(kReachedMarker) != std::string::npos)
            continue;
        if (probed[i].find("__runivoFired") == std::string::npos) {
            withoutProbes.push_back(probed[i]);
            continue;
        }
        ++probes;
        QCOMPARE(probed[i], "    __runivoFired(" + std::to_string(probes) + ");");
        QVERIFY(probed[i - 1].rfind("  if(", 0) == 0);
    }
    QCOMPARE(probes, 3);
    QCOMPARE(withoutProbes, written);
}

QTEST_MAIN(PreviewDialogTest)
#include "preview_dialog_test.moc"
