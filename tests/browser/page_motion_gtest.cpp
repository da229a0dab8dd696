// The test page as the "テスト" command builds it (template, program, "</html>"), opened in
// headless Chromium: the compatibility script of the template must let the unchanged
// program show the character and move it from its start position.
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>

namespace {

const char kChromium[] = "/usr/bin/chromium";
constexpr int kChromiumTimeoutMs = 60000;

// A 2 x 2 red GIF.
const unsigned char kPicture[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02,
                                  0x00, 0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0xff,
                                  0xff, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02,
                                  0x00, 0x00, 0x02, 0x02, 0x84, 0x51, 0x00, 0x3b};

// What the dumped DOM says about the picture element.
struct Picture {
    bool hidden = true;
    std::optional<int> left;
    std::optional<int> top;
    QString src;
};

std::optional<int> pixels(const QString& style, const char* property) {
    const QRegularExpression pattern(
        QStringLiteral("(?:^|;)\\s*%1:\\s*(-?\\d+)px").arg(QLatin1String(property)));
    const auto match = pattern.match(style);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

std::optional<Picture> findPicture(const QString& dom) {
    const auto element =
        QRegularExpression(QStringLiteral("<img[^>]*name=\"cImg\"[^>]*>")).match(dom);
    if (!element.hasMatch())
        return std::nullopt;
    const QString tag = element.captured(0);
    auto attribute = [&tag](const char* name) {
        const auto match =
            QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name)))
                .match(tag);
        return match.hasMatch() ? match.captured(1) : QString();
    };
    Picture picture;
    const QString style = attribute("style");
    picture.hidden = style.contains(QRegularExpression(QStringLiteral("display:\\s*none")));
    picture.left = pixels(style, "left");
    picture.top = pixels(style, "top");
    picture.src = attribute("src").replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return picture;
}

// Runs Chromium on the page and returns the DOM after five seconds of the page's own time
// (timers included), or an error text. Chromium is killed, with every process it started,
// when it takes longer than a minute.
std::optional<QString> dumpDom(const QString& page, const QString& profile, QString& error) {
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-quic"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-dev-shm-usage"),
                          QStringLiteral("--user-data-dir=") + profile,
                          QStringLiteral("--virtual-time-budget=5000"),
                          QStringLiteral("--dump-dom"),
                          QUrl::fromLocalFile(page).toString()};
    if (geteuid() == 0) // Chromium refuses to run as root inside its sandbox
        arguments.prepend(QStringLiteral("--no-sandbox"));
    QProcess chromium;
    chromium.setChildProcessModifier([] { setsid(); });
    chromium.start(QString::fromLatin1(kChromium), arguments);
    if (!chromium.waitForStarted()) {
        error = QStringLiteral("Chromium did not start");
        return std::nullopt;
    }
    const bool finished = chromium.waitForFinished(kChromiumTimeoutMs);
    if (!finished) {
        ::kill(-static_cast<pid_t>(chromium.processId()), SIGKILL);
        chromium.waitForFinished(5000);
        error = QStringLiteral("Chromium did not finish within a minute");
        return std::nullopt;
    }
    const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
    if (dom.isEmpty())
        error = QStringLiteral("Chromium printed no DOM: ") +
                QString::fromLocal8Bit(chromium.readAllStandardError()).right(2000);
    return dom;
}

runivo::AnimeScript movingScript(const std::string& pictureName) {
    runivo::AnimeScript script;
    runivo::ResetScript(script);
    runivo::EventRecord& initial = script.records[0];
    initial.images = {pictureName};
    initial.posX = runivo::PositionText("10");
    initial.posY = runivo::PositionText("20");
    initial.speedX = 5;
    initial.speedY = 0;
    script.frameTiming = 50;
    return script;
}

class PageMotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QFileInfo(QString::fromLatin1(kChromium)).isExecutable())
            GTEST_SKIP() << "no Chromium at " << kChromium << "; the page cannot be played";
        ASSERT_TRUE(m_folder.isValid());
    }

    // Writes the picture under its file system name and the page built from `pageOf`,
    // plays it and returns what became of the picture element.
    std::optional<Picture> play(const QString& pictureFile, const runivo::Lines& page) {
        QFile picture(m_folder.filePath(pictureFile));
        if (!picture.open(QIODevice::WriteOnly) ||
            picture.write(reinterpret_cast<const char*>(kPicture), sizeof kPicture) !=
                sizeof kPicture)
            return std::nullopt;
        picture.close();
        const QString pagePath = m_folder.filePath(QString::fromLatin1(runivo::kTestPageName));
        if (!runivo::WriteLines(QFile::encodeName(pagePath).toStdString(), page).ok())
            return std::nullopt;
        QString error;
        const auto dom = dumpDom(pagePath, m_folder.filePath(QStringLiteral("profile")), error);
        if (!dom || dom->isEmpty()) {
            ADD_FAILURE() << error.toStdString();
            return std::nullopt;
        }
        auto found = findPicture(*dom);
        if (!found)
            ADD_FAILURE() << "no picture element in:\n" << dom->left(4000).toStdString();
        return found;
    }

    runivo::Lines testPage(const runivo::AnimeScript& script) {
        runivo::Lines templateLines;
        EXPECT_TRUE(runivo::ReadLines(RUNIVO_TEMPLATE, runivo::kTemplateName, templateLines).ok());
        runivo::Lines program;
        EXPECT_TRUE(runivo::GenerateScript(script, program).ok());
        return runivo::TestPageLines(templateLines, program);
    }

    QTemporaryDir m_folder;
};

// The picture appears and moves right by the speed, frame after frame, on its start row.
TEST_F(PageMotionTest, PictureMovesFromItsStartPosition) {
    const auto picture = play(QStringLiteral("a.gif"), testPage(movingScript("a.gif")));
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->hidden);
    ASSERT_TRUE(picture->left && picture->top);
    EXPECT_GT(*picture->left, 10);
    EXPECT_EQ((*picture->left - 10) % 5, 0) << *picture->left;
    EXPECT_EQ(*picture->top, 20);
    EXPECT_TRUE(picture->src.endsWith(QStringLiteral("/a.gif"))) << picture->src.toStdString();
}

// The page declares its character set, so a picture name in code page 932 reaches the
// browser as the name of the file on disk.
TEST_F(PageMotionTest, JapanesePictureNameReachesTheBrowser) {
    const std::string cp932Name = "\x82\xcb\x82\xb1.gif"; // ねこ.gif
    const QString fileName = QStringLiteral("ねこ.gif");
    const auto picture = play(fileName, testPage(movingScript(cp932Name)));
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->hidden);
    const QString wanted =
        QUrl::fromLocalFile(m_folder.filePath(fileName)).toString(QUrl::FullyEncoded);
    EXPECT_EQ(picture->src.toStdString(), wanted.toStdString());
    ASSERT_TRUE(picture->left);
    EXPECT_GT(*picture->left, 10);
}

// Without the template's compatibility script the program, written for one old browser,
// does nothing at all: the same program in the plain new page stays hidden.
TEST_F(PageMotionTest, PlainNewPageStaysHiddenInThisBrowser) {
    runivo::Lines program;
    ASSERT_TRUE(runivo::GenerateScript(movingScript("a.gif"), program).ok());
    const auto picture = play(QStringLiteral("a.gif"), runivo::NewPageLines(program));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->hidden);
    EXPECT_FALSE(picture->left);
}

} // namespace
