// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways of delivering the generated program: the clipboard, a new HTML page and
// the test page built from the template, with their files, texts and messages.
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "codec/cp932_codec.h"
#include "generator/generate_script.h"
#include "platform/fake_platform.h"
#include "tests/support/document_changes.h"
#include "tests/support/modal_driver.h"
#include "tests/support/script_fixtures.h"
#include "tests/support/small_disk.h"

#include <filesystem>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;

namespace {

// Compared character for character, both at the end of the clipboard text and inside the new
// page's body, so a change to the generated element has to be repeated here.
const QString kPicture = QStringLiteral(
    "<img width=1 height=1 name=\"cImg\" style=\"position:absolute;display:none;\">");
const QString kHint =
    QStringLiteral("<!-- 次の行をbodyの内側にコピーして、この行と次の行は削除して下さい。>");
// Opens the program in both the older and the current output; the tests add the "\r\n" themselves
// because the line break is part of what they check.
const QString kScriptStart = QStringLiteral("<script type=\"text/javascript\">");

// Decodes the whole file from code page 932, so tests can compare Japanese text as QString. A file
// that cannot be opened gives a null string, which shows up as a failed text check in the caller.
// A UTF-8 page must not be read through this.
QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return FromCp932(f.readAll().toStdString());
}

// Makes the missing folders first and writes the bytes as given, without converting line ends or
// encoding. QVERIFY in a helper marks the test failed but returns just from the helper, so the
// caller goes on. The file is closed, and so flushed, before the tested command runs.
void writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so no
// row sees another's files or messages. A test runs a command of the window, then reads the result
// from the fake platform (clipboard, messages, opened documents) and from the temporary folder.
class OutputCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // The order matters: the paths given to the fake lie in this folder, and the fake is in
        // place before the window is built.
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        fake = std::make_unique<FakePlatform>();
        // Just a path: no such file is made, and refusalChangesNothing() relies on finding no
        // files in bin. The path also decides where pages of untitled scripts go (bin) and where
        // the installed template is looked for (share/runivo-editor next to bin).
        fake->executable = tmp->filePath("bin/runivo-editor");
        QDir(tmp->path()).mkpath("bin");
        QDir(tmp->path()).mkpath("cwd");
        // The working folder belongs to the whole process, so it is remembered here and put back
        // in cleanup(). The new one starts empty, which means no testsrc.txt is found there unless
        // a test writes one.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(tmp->filePath("cwd"));
        window = std::make_unique<Tmain>();
        window->New1Click();
        // A picture whose name needs the code page, to see the clipboard text converted.
        test::Show(window->document(), [](AnimeScript& s) {
            // Record 0 holds the initial settings. This becomes picture 1 of the script, so a
            // picture a test appends is number 2 in messages.
            s.records[0].images = {ToCp932(QStringLiteral("猫.gif"))};
        });
    }

    void cleanup() {
        // The reverse of init(): the window goes while the fake still exists, and the process
        // leaves the temporary folder before that folder is deleted.
        window.reset();
        QDir::setCurrent(previousFolder);
        fake.reset();
        tmp.reset();
    }

    void clipboardHoldsProgramHintAndPicture() {
        // An earlier content, to show that the command replaces the clipboard and does not add to
        // it.
        fake->clipboard = QStringLiteral("old");
        // Actions are found by object name, here and in the data rows below; findChild() gives
        // null for a renamed action, and the call through it would crash the test.
        window->findChild<QAction*>("Makescript1")->trigger();
        QVERIFY(fake->clipboard);
        const QString text = *fake->clipboard;
        QVERIFY(text.startsWith(kScriptStart + "\r\n"));
        QVERIFY(text.endsWith("</script>\r\n" + kHint + "\r\n" + kPicture + "\r\n"));
        QVERIFY(text.contains(QStringLiteral("猫.gif")));
        QCOMPARE(fake->plains(),
                 QStringList{"クリップボードにスクリプトをコピーしました。\rbodyタグの外側に"
                             "ペーストして下さい。"});
        // Copying is not an edit. The check also relies on the change init() makes through
        // test::Show leaving the document unmodified.
        QVERIFY(!window->document().modified());
    }

    // The program for today's browsers: its own picture element with an id, a closed hint
    // comment, a message that says where the text and the picture go.
    void currentClipboardHoldsProgramHintAndPicture() {
        window->findChild<QAction*>("currentscript1")->trigger();
        // Nothing was put on the clipboard beforehand, so this fails when the command copied
        // nothing, and it returns before the empty value would be dereferenced.
        QVERIFY(fake->clipboard);
        const QString text = *fake->clipboard;
        QVERIFY(text.startsWith(kScriptStart + "\r\n"));
        QVERIFY(text.contains("\r\n(function(){\r\n"));
        // The id is computed from the script, so the test asks the generator for it and then
        // checks that the program's lookup and the img element carry the same one.
        const QString id = QString::fromStdString(PictureElementId(window->document().script()));
        QVERIFY(text.contains("document.getElementById(\"" + id + "\")"));
        QVERIFY(
            text.endsWith("})();\r\n</script>\r\n<!-- 次の行をbodyの内側に移して下さい（この行は"
                          "削除してかまいません）。スクリプトはそのままで、ページが読み込まれると"
                          "動き出します。 -->\r\n<img id=\"" +
                          id +
                          "\" alt=\"\" width=1 height=1 "
                          "style=\"position:absolute;display:none;\">\r\n"));
        QVERIFY(text.contains(QStringLiteral("猫.gif")));
        // The whole text goes into the page, the picture directly in the body.
        QCOMPARE(fake->plains(),
                 QStringList{"クリップボードにスクリプトをコピーしました。\r全体をページに"
                             "貼り付け、最後のimgの行はbodyの直下（位置を指定した要素の外）に"
                             "置いて下さい。"});
    }

    // The current page is written in UTF-8, as its meta element declares.
    void currentNewPageIsUtf8() {
        // Only the name is set and no script file is written; the page is expected in the folder
        // of that name, here the temporary folder itself.
        window->document().setFileName(QFile::encodeName(tmp->filePath("猫.rnv")).toStdString());
        window->findChild<QAction*>("currenthtml1")->trigger();
        const QString page = tmp->filePath("newpage.htm");
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Kept as raw bytes, since readText() would decode them as code page 932 and hide a wrong
        // encoding.
        const QByteArray bytes = f.readAll();
        // The doctype has to be the very first bytes, so a byte order mark in front of it would
        // fail here too.
        QVERIFY2(
            bytes.startsWith("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"UTF-8\">"),
            bytes.left(200).constData());
        // The record holds the name in code page 932, where 猫 is the bytes 94 4C; the page must
        // have E7 8C AB, its UTF-8 form. The index also shows that the script's first picture is
        // pic[0].
        QVERIFY(bytes.contains(QStringLiteral("pic[0].src = \"猫.gif\";\r\n").toUtf8()));
        QVERIFY(bytes.endsWith("</script>\r\n</body>\r\n</html>\r\n"));
        QCOMPARE(
            fake->plains(),
            QStringList{"スクリプトを組み込んだ新規HTMLファイルを作成しました。\r(" + page + ")"});
    }

    // Untitled scripts write beside the program where the user may write there, else into
    // the documents folder; saved ones beside the script file.
    void newPageGoesToOutputFolder_data() {
        QTest::addColumn<QString>("scriptFile"); // relative to the temporary folder
        QTest::addColumn<QString>("pageFolder");
        QTest::addColumn<bool>("programFolderReadOnly");
        QTest::newRow("untitled") << QString() << "bin" << false;
        QTest::newRow("untitled, installed") << QString() << "documents" << true;
        QTest::newRow("saved") << "work/CAT.RNV"
                               << "work" << false;
        // Folder names are UTF-8 bytes here: none may be read as code page 932 text.
        QTest::newRow("Japanese folder") << "デスクトップ/猫.rnv"
                                         << "デスクトップ" << false;
        // A colon is an ordinary character in a file name here: "work/c:d.rnv" lies in work, and
        // "c:" must not be taken for a drive.
        QTest::newRow("colon in the name") << "work/c:d.rnv"
                                           << "work" << false;
        // The name is e\f.rnv, with one backslash. Taken as a separator it would send the page to
        // work/e instead of work.
        QTest::newRow("backslash in the name") << "work/e\\f.rnv"
                                               << "work" << false;
    }

    void newPageGoesToOutputFolder() {
        QFETCH(QString, scriptFile);
        QFETCH(QString, pageFolder);
        QFETCH(bool, programFolderReadOnly);
        QDir(tmp->path()).mkpath("work");
        fake->documents = tmp->filePath("documents");
        // The program's folder as a system's is to a user: root may write anywhere else.
        std::optional<test::SmallDisk> system;
        if (programFolderReadOnly) {
            // A read-only mount refuses writes even to root, which permission bits would not. It
            // covers bin until the function returns, so it is gone before cleanup() deletes the
            // temporary folder.
            system.emplace(QFile::encodeName(tmp->filePath("bin")).toStdString(), "16k", MS_RDONLY);
            // Without the mount bin would stay writable and the page would rightly go there, so
            // the row stops here with the reason.
            QVERIFY2(system->mounted(), system->error().c_str());
        }
        if (!scriptFile.isEmpty())
            window->document().setFileName(
                QFile::encodeName(tmp->filePath(scriptFile)).toStdString());
        const QString page = tmp->filePath(pageFolder + "/newpage.htm");
        // This also creates the page's folder, such as documents, which nothing else in the test
        // makes. The old text must be gone afterwards, as the checks below fix both the start and
        // the end of the page.
        writeText(page, "an older page that is replaced without a question");

        window->makehtml1Click();

        const QString text = readText(page);
        // In this page the picture stands in the body and the program follows after </body>,
        // started by boot() on load. The declared Shift_JIS is why readText() can decode the page.
        const QString opening = "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                                "content=\"text/html; charset=Shift_JIS\">\r\n"
                                "<title></title>\r\n</head>\r\n"
                                "<body onLoad=\"boot()\">\r\n" +
                                kPicture + "\r\n\r\n</body>\r\n" + kScriptStart + "\r\n";
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(200)));
        QVERIFY(text.endsWith("</script>\r\n</html>\r\n"));
        QCOMPARE(
            fake->plains(),
            QStringList{"スクリプトを組み込んだ新規HTMLファイルを作成しました。\r(" + page + ")"});
        QVERIFY(fake->errors().isEmpty());
    }

    // The preview of an untitled script takes its pictures from where that script's pages
    // go: the documents folder when the program's folder is the system's.
    void untitledPreviewTakesPicturesFromThePagesFolder() {
        fake->documents = tmp->filePath("documents");
        QDir(tmp->path()).mkpath("documents");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(tmp->filePath("documents/a.png"), "PNG"));
        // Declared before the forms, so it is unmounted after they are destroyed.
        const test::SmallDisk system(QFile::encodeName(tmp->filePath("bin")).toStdString(), "16k",
                                     MS_RDONLY);
        QVERIFY2(system.mounted(), system.error().c_str());
        // A separate set of forms with its own main window, because the preview is opened from
        // there; the window made by init() takes no part.
        Forms forms;
        forms.main().New1Click();
        test::Show(forms.main().document(),
                   [](AnimeScript& s) { s.records[0].images = {"a.png"}; });
        // A starting value that is not empty, so the test fails if no preview appears and the
        // label is never read.
        QString missing = QStringLiteral("(no preview)");
        // Set up before the click, because the modal preview holds preview1Click() until it is
        // closed. The callback reads the label while the dialog still exists, then closes it so
        // that the click can return.
        test::whenModalShown([&](QWidget* d) {
            missing = d->findChild<QLabel*>(QStringLiteral("Label4"))->text();
            d->close();
        });
        forms.main().preview1Click();
        QCOMPARE(missing, QString());
    }

    void newPageThatCannotBeCreated() {
        // This folder is never made. The command has to report the failure with the full path, and
        // give no success message.
        const QString folder = tmp->filePath("gone");
        window->document().setFileName(QFile::encodeName(folder + "/x.rnv").toStdString());
        window->makehtml1Click();
        QCOMPARE(fake->errors(),
                 QStringList{"ファイル " + folder + "/newpage.htm を作成できません。"});
        QVERIFY(fake->plains().isEmpty());
    }

    // A folder unpacked from elsewhere with links named like the pages, pointing out of it:
    // each page replaces its link in the folder, and the files outside stay as they were.
    void fixedPageNamesReplaceLinksInTheirFolder_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        QTest::newRow("new page") << "makehtml1"
                                  << "newpage.htm";
        QTest::newRow("current new page") << "currenthtml1"
                                          << "newpage.htm";
        QTest::newRow("test page") << "test1"
                                   << "testpage.htm";
    }

    void fixedPageNamesReplaceLinksInTheirFolder() {
        QFETCH(QString, command);
        QFETCH(QString, page);
        namespace stdfs = std::filesystem;
        // Needed by the test page command alone; without it that row would end in the missing
        // template error before writing a page.
        writeText(tmp->filePath("cwd/testsrc.txt"), "<html>\r\n");
        writeText(tmp->filePath("outside/.bashrc"), "the user's own");
        QDir(tmp->path()).mkpath("archive");
        const stdfs::path archive = QFile::encodeName(tmp->filePath("archive")).toStdString();
        // A relative target is resolved from the link's own folder, so archive/newpage.htm leads
        // to outside/.bashrc. This overload throws if the link cannot be made, which keeps the
        // test from passing without one.
        stdfs::create_symlink("../outside/.bashrc", archive / "newpage.htm");
        stdfs::create_symlink("../outside/.bashrc", archive / "testpage.htm");
        // Naming the script inside archive makes the pages go to the folder with the links.
        window->document().setFileName((archive / "cat.rnv").string());

        window->findChild<QAction*>(command)->trigger();

        QVERIFY(fake->errors().isEmpty());
        // Opening the page's name for writing would follow the link and overwrite this text.
        QCOMPARE(readText(tmp->filePath("outside/.bashrc")), QStringLiteral("the user's own"));
        // QDir::Hidden is needed to list a name that starts with a dot. The exact list also
        // catches an extra file left beside it.
        QCOMPARE(QDir(tmp->filePath("outside")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{".bashrc"});
        const QFileInfo written(tmp->filePath("archive/" + page));
        // Checked apart from isFile(), which follows links and would be true for a link to a file
        // as well.
        QVERIFY(!written.isSymLink());
        QVERIFY(written.isFile());
        QVERIFY(readText(written.filePath()).contains("</script>"));
    }

    // The template is read from the working folder first, then from the data folder.
    void testPageFromTemplate_data() {
        QTest::addColumn<QString>("templateAt");
        QTest::newRow("working folder") << "cwd/testsrc.txt";
        // Found from the executable's path: bin/runivo-editor leads to share/runivo-editor beside
        // bin. The working folder holds no template in this row, so the search has to go on to
        // this one.
        QTest::newRow("data folder") << "share/runivo-editor/testsrc.txt";
    }

    void testPageFromTemplate() {
        QFETCH(QString, templateAt);
        // The second line ends in a bare "\n" on purpose: the page must come out with "\r\n" on
        // each line. The template has no </html>, which the command adds after the program.
        writeText(tmp->filePath(templateAt), "<html>\r\n<body>\n</body>\r\n");
        window->document().setFileName(QFile::encodeName(tmp->filePath("cat.rnv")).toStdString());

        window->test1Click();

        const QString page = tmp->filePath("testpage.htm");
        const QString text = readText(page);
        QVERIFY2(text.startsWith("<html>\r\n<body>\r\n</body>\r\n" + kScriptStart + "\r\n"),
                 qPrintable(text.left(200)));
        QVERIFY(text.endsWith("</script>\r\n</html>\r\n"));
        QCOMPARE(fake->openedDocuments, std::vector<QString>{page});
        // Success shows no message at all, unlike a new page; the opened browser is the answer.
        QVERIFY(fake->shown.empty());
    }

    // The page is written all the same; the user learns where, and that no browser showed it.
    void testPageWhenTheBrowserFails() {
        writeText(tmp->filePath("cwd/testsrc.txt"), "<html>\r\n</html>\r\n");
        fake->documentHandlerFails = true;
        window->test1Click();
        // The script is untitled here, so the page belongs beside the program and not in the
        // working folder the template came from.
        const QString page = tmp->filePath("bin/testpage.htm");
        QVERIFY(QFileInfo::exists(page));
        QCOMPARE(fake->errors(), QStringList{"テストページ " + page +
                                             " を作成しましたが、ブラウザを開けませんでした。"});
    }

    void workingFolderTemplateWins() {
        // Both places hold a template, with different texts, so the start of the page tells which
        // one was read.
        writeText(tmp->filePath("cwd/testsrc.txt"), "<p>here</p>\r\n");
        writeText(tmp->filePath("share/runivo-editor/testsrc.txt"), "<p>installed</p>\r\n");
        window->test1Click();
        QVERIFY(readText(tmp->filePath("bin/testpage.htm")).startsWith("<p>here</p>\r\n"));
    }

    void testPageWithoutTemplate() {
        window->test1Click();
        QCOMPARE(fake->errors(), QStringList{"ファイル testsrc.txt は開けません。"});
        // Checked where an untitled script's test page would go, so a page begun before the
        // template was found missing would be noticed.
        QVERIFY(!QFileInfo::exists(tmp->filePath("bin/testpage.htm")));
        QVERIFY(fake->openedDocuments.empty());
    }

    // A script without pictures: only the generator's message, nothing written or copied.
    // Markup in an expression, a text that is not arithmetic and a picture from elsewhere
    // are refused the same way, naming where they stand.
    void refusalChangesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        // Five commands by four kinds give 20 rows, each named after its pair, such as "test1,
        // markup". Both columns are QString, which Qt Test makes from the plain C strings.
        for (const char* command :
             {"Makescript1", "makehtml1", "test1", "currentscript1", "currenthtml1"})
            for (const char* kind : {"no character", "markup", "not arithmetic", "elsewhere"})
                QTest::addRow("%s, %s", command, kind) << command << kind;
    }

    void refusalChangesNothing() {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        // With a template present, the test page command cannot fail for lack of one, so its
        // refusal must come from the generator.
        writeText(tmp->filePath("cwd/testsrc.txt"), "<html>\r\n");
        QString message = "キャラクタが未定です。";
        if (kind == "no character") {
            test::Show(window->document(), [](AnimeScript& s) { s.records[0].images.clear(); });
        } else if (kind == "elsewhere") {
            // Appended after the picture from init(), hence "絵2" in the message. In a page, a name
            // starting with "//" would be read as an address on another host, here h.
            test::Show(window->document(),
                       [](AnimeScript& s) { s.records[0].images.push_back("//h/a.gif"); });
            message = "初期設定の絵2の名前「//h/a.gif」はページの外を指しています。絵はページの"
                      "フォルダにあるファイルの名前で、「/」や「\\」で始めることも、最初の「/」"
                      "より前に「:」を書くこともできません。";
        } else {
            // The capitals check that markup is recognised in either case, while the message
            // quotes it in small letters. Neither value may reach the generated program.
            const char* value = kind == "markup" ? "1</SCRIPT" : "eval(name)";
            test::Show(window->document(), [value](AnimeScript& script) {
                // Record 0 is the initial settings, so event 2 is records[2] and the count must be
                // 2 for it to belong to the script; conditions[0] is condition 1 in the message.
                script.eventCount = 2;
                script.records[2].conditions[0].variable = ConditionVariable::FrameCount;
                script.records[2].conditions[0].value = value;
            });
            if (kind == "markup")
                message =
                    "イベント2の実行条件1の値には「</script」「<script」「<!--」を書けません。";
            else
                message = QStringLiteral("イベント2の実行条件1の値「eval(name)」") +
                          QString::fromUtf8(test::kNotAnExpression) + QStringLiteral("。");
        }
        fake->clipboard = QStringLiteral("old");
        window->findChild<QAction*>(command)->trigger();
        QCOMPARE(fake->plains(), QStringList{message});
        // Counts every kind of message, so an error shown besides the refusal would fail here.
        QCOMPARE(fake->shown.size(), std::size_t(1));
        QCOMPARE(*fake->clipboard, QStringLiteral("old"));
        // The script is untitled, so a page written in spite of the refusal would appear in bin.
        QCOMPARE(QDir(tmp->filePath("bin")).entryList(QDir::Files), QStringList());
        QVERIFY(fake->openedDocuments.empty());
    }

  private:
    std::unique_ptr<QTemporaryDir> tmp; // a fresh folder for every test
    QString previousFolder;
    // Declared after the folder and before the window, so even without cleanup() the members would
    // be destroyed in the order it uses: window, fake, folder.
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Tmain> window;
};

// Supplies main(), which creates the Qt application the widgets need and runs the private slots as
// tests. The .moc file is included afterwards because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(OutputCommandsTest)
#include "output_commands_test.moc"
