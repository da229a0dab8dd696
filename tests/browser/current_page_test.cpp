// SPDX-License-Identifier: GPL-3.0-or-later
// The program for today's browsers in headless Chromium, with no compatibility script: its
// own page plays, and two programs pasted into one page move two pictures independently.
#include "codec/cp932_codec.h"
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "generator/text_files.h"
#include "headless_chromium.h"
#include "script_fixtures.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace runivo {
namespace {

using test::DomPicture;

class CurrentPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::ChromiumInstalled())
            GTEST_SKIP() << "no Chromium at " << test::kChromium;
        ASSERT_TRUE(m_folder.isValid());
    }

    void writePicture(const QString& name) {
        QFile picture(m_folder.filePath(name));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(reinterpret_cast<const char*>(test::kRedGif), sizeof test::kRedGif);
    }

    // Writes the page (code page 932 lines) in UTF-8, as the editor writes the current page,
    // and returns the DOM Chromium ends with. Before the page's own scripts, one counts the
    // script errors of the page on its root element, as data-errors.
    QString play(Lines page) {
        const auto start = page.begin() + (!page.empty() && page[0] == "<!DOCTYPE html>" ? 1 : 0);
        page.insert(start, "<script>var errors = 0; window.addEventListener(\"error\", function(){"
                           " document.documentElement.setAttribute(\"data-errors\", ++errors);"
                           " });</script>");
        QFile file(m_folder.filePath(QStringLiteral("page.htm")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(Utf8FromCp932(TextOfList(page))));
        file.close();
        QString error;
        const auto dom =
            test::DumpDom(file.fileName(), m_folder.filePath(QStringLiteral("profile")), error);
        EXPECT_TRUE(dom) << error.toStdString();
        EXPECT_FALSE(dom && dom->contains(QStringLiteral("data-errors=")))
            << "script errors in:\n"
            << dom->left(300).toStdString();
        return dom.value_or(QString());
    }

    static Lines program(const AnimeScript& script) {
        Lines lines;
        EXPECT_TRUE(GenerateScript(script, lines, Dialect::Current).ok());
        return lines;
    }

    static std::optional<DomPicture> picture(const QString& dom, const AnimeScript& script) {
        return test::FindPicture(
            dom, QStringLiteral("id=\"%1\"").arg(QString::fromStdString(PictureElementId(script))));
    }

    QTemporaryDir m_folder;
};

AnimeScript movingScript(const char* picture, const char* x, const char* y, std::int16_t vx,
                         std::int16_t vy) {
    AnimeScript script = test::NewScript({picture});
    script.records[0].posX = x;
    script.records[0].posY = y;
    script.records[0].speedX = vx;
    script.records[0].speedY = vy;
    script.frameTiming = 50;
    return script;
}

// The new page: UTF-8 with its charset, so the Japanese name is the file on disk.
TEST_F(CurrentPageTest, OwnPageMovesThePicture) {
    const AnimeScript script = movingScript("\x82\xcb\x82\xb1.gif", "10", "20", 5, 0); // ねこ.gif
    writePicture(QStringLiteral("ねこ.gif"));
    const QString dom =
        play(NewPageLines(program(script), Dialect::Current, PictureElementId(script)));
    const auto shown = picture(dom, script);
    ASSERT_TRUE(shown) << dom.left(3000).toStdString();
    EXPECT_FALSE(shown->hidden);
    ASSERT_TRUE(shown->left && shown->top);
    EXPECT_GT(*shown->left, 10);
    EXPECT_EQ((*shown->left - 10) % 5, 0) << *shown->left;
    EXPECT_EQ(*shown->top, 20);
    EXPECT_EQ(shown->src.toStdString(),
              QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("ねこ.gif")))
                  .toString(QUrl::FullyEncoded)
                  .toStdString());
}

// Both clipboard texts pasted as they are into one body: each program finds its own
// picture and moves it its own way, and neither sees the other's variables.
TEST_F(CurrentPageTest, TwoProgramsOnOnePageMoveTheirOwnPictures) {
    const AnimeScript right = movingScript("a.gif", "10", "20", 5, 0);
    const AnimeScript down = movingScript("b.gif", "300", "200", 0, 3);
    ASSERT_NE(PictureElementId(right), PictureElementId(down));
    writePicture(QStringLiteral("a.gif"));
    writePicture(QStringLiteral("b.gif"));
    Lines page{"<!DOCTYPE html>",    "<html>",  "<head>", "<meta charset=\"UTF-8\">",
               "<title>two</title>", "</head>", "<body>"};
    for (const AnimeScript* script : {&right, &down}) {
        const Lines clipboard =
            ClipboardLines(program(*script), Dialect::Current, PictureElementId(*script));
        page.insert(page.end(), clipboard.begin(), clipboard.end());
    }
    page.insert(page.end(), {"</body>", "</html>"});
    const QString dom = play(page);

    const auto first = picture(dom, right);
    const auto second = picture(dom, down);
    ASSERT_TRUE(first && second) << dom.left(3000).toStdString();
    EXPECT_FALSE(first->hidden);
    EXPECT_FALSE(second->hidden);
    ASSERT_TRUE(first->left && first->top && second->left && second->top);
    EXPECT_GT(*first->left, 10);
    EXPECT_EQ((*first->left - 10) % 5, 0) << *first->left;
    EXPECT_EQ(*first->top, 20);
    EXPECT_EQ(*second->left, 300);
    EXPECT_TRUE(first->src.endsWith(QStringLiteral("/a.gif")));
    EXPECT_TRUE(second->src.endsWith(QStringLiteral("/b.gif")));
    EXPECT_EQ((*second->top - 200) % 3, 0) << *second->top;
    // Both started with the page and run every 50 ms: the same count of frames, give or take
    // the one that the end of the page's time may cut.
    const int framesRight = (*first->left - 10) / 5;
    const int framesDown = (*second->top - 200) / 3;
    EXPECT_GT(framesDown, 0);
    EXPECT_LE(std::abs(framesRight - framesDown), 1) << framesRight << " " << framesDown;
}

// Anime speed 2, then 0 from frame 3, then 2 again from frame 6 by events, ending at frame
// 11: no frame fails (play() checks), and the last frame run (10) shows floor(10 / 2) % 3,
// c.gif, 50 pixels on. Played in the test page and in the current page.
TEST_F(CurrentPageTest, AnimeSpeedZeroAndBackPlaysToTheEnd) {
    AnimeScript script = movingScript("a.gif", "10", "20", 5, 0);
    script.records[0].images = {"a.gif", "b.gif", "c.gif"};
    script.records[0].animeSpeed = 2;
    EventRecord& hold = test::AddEventAtFrame(script, "3");
    hold.hasAnimeSpeed = true;
    hold.animeSpeed = 0;
    EventRecord& resume = test::AddEventAtFrame(script, "6");
    resume.hasAnimeSpeed = true;
    resume.animeSpeed = 2;
    EventRecord& end = test::AddEventAtFrame(script, "11");
    end.hasEnd = true;
    end.endErase = false;
    for (const char* name : {"a.gif", "b.gif", "c.gif"})
        writePicture(QString::fromLatin1(name));

    Lines templateLines;
    ASSERT_TRUE(ReadLines(RUNIVO_TEMPLATE, kTemplateName, templateLines).ok());
    Lines exact;
    ASSERT_TRUE(GenerateScript(script, exact).ok());
    const QString testPage = play(TestPageLines(templateLines, exact));
    const QString currentPage =
        play(NewPageLines(program(script), Dialect::Current, PictureElementId(script)));
    const struct {
        const char* name;
        std::optional<DomPicture> shown;
    } pages[] = {
        {"test page", test::FindPicture(testPage, QStringLiteral("name=\"cImg\""))},
        {"current page", picture(currentPage, script)},
    };
    for (const auto& page : pages) {
        ASSERT_TRUE(page.shown) << page.name;
        EXPECT_FALSE(page.shown->hidden) << page.name;
        EXPECT_EQ(page.shown->left, 60) << page.name;
        EXPECT_TRUE(page.shown->src.endsWith(QStringLiteral("/c.gif")))
            << page.name << " " << page.shown->src.toStdString();
    }
}

} // namespace
} // namespace runivo
