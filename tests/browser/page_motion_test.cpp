// SPDX-License-Identifier: GPL-3.0-or-later
// The test page as the "テスト" command builds it (template, program, "</html>"), opened in
// headless Chromium: the compatibility script of the template must let the unchanged
// program show the character and move it from its start position.
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "headless_chromium.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using runivo::test::DomPicture;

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
        if (!runivo::test::ChromiumInstalled())
            GTEST_SKIP() << "no Chromium at " << runivo::test::kChromium
                         << "; the page cannot be played";
        ASSERT_TRUE(m_folder.isValid());
    }

    // Writes the picture under its file system name and the page built from `pageOf`,
    // plays it and returns what became of the picture element.
    std::optional<DomPicture> play(const QString& pictureFile, const runivo::Lines& page) {
        using runivo::test::kRedGif;
        QFile picture(m_folder.filePath(pictureFile));
        if (!picture.open(QIODevice::WriteOnly) ||
            picture.write(reinterpret_cast<const char*>(kRedGif), sizeof kRedGif) != sizeof kRedGif)
            return std::nullopt;
        picture.close();
        const QString pagePath = m_folder.filePath(QString::fromLatin1(runivo::kTestPageName));
        if (!runivo::WriteLines(QFile::encodeName(pagePath).toStdString(), page).ok())
            return std::nullopt;
        QString error;
        const auto dom =
            runivo::test::DumpDom(pagePath, m_folder.filePath(QStringLiteral("profile")), error);
        if (!dom) {
            ADD_FAILURE() << error.toStdString();
            return std::nullopt;
        }
        auto found = runivo::test::FindPicture(*dom, QStringLiteral("name=\"cImg\""));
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
