// SPDX-License-Identifier: GPL-3.0-or-later
// The files that ship with the editor: the test page template, the help topics and the icons.
#include "platform/help_viewer.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const int kContexts[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 30};

} // namespace

class DataFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // The template is read as lines of code page 932 bytes ended by CR LF: plain ASCII
    // with CR LF after every line keeps it intact whatever the reader.
    void templateIsAsciiWithCrLfLines() {
        const QByteArray text = readAll(QStringLiteral(RUNIVO_DATA_DIR "/testsrc.txt"));
        QVERIFY(!text.isEmpty());
        QVERIFY(text.endsWith("\r\n"));
        for (int i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            QVERIFY2(byte < 0x80, qPrintable(QStringLiteral("byte %1 is not ASCII").arg(i)));
            if (byte == '\n')
                QVERIFY2(i > 0 && text[i - 1] == '\r',
                         qPrintable(QStringLiteral("LF at %1").arg(i)));
            if (byte == '\r')
                QVERIFY2(i + 1 < text.size() && text[i + 1] == '\n', "lone CR");
        }
    }

    // The page's opening: the lines of a new HTML page in their order, the compatibility
    // script and the character set inside the head, nothing after the body.
    void templateHoldsThePageOpeningInOrder() {
        const QList<QByteArray> lines =
            readAll(QStringLiteral(RUNIVO_DATA_DIR "/testsrc.txt")).split('\n');
        QList<QByteArray> trimmed;
        for (const QByteArray& line : lines)
            trimmed.append(line.endsWith('\r') ? line.chopped(1) : line);
        QCOMPARE(trimmed.takeLast(), QByteArray()); // the text after the last CR LF
        const QList<QByteArray> page = {
            "<html>",
            "<head>",
            "<title></title>",
            "</head>",
            "<body onLoad=\"boot()\">",
            "<img width=1 height=1 name=\"cImg\" style=\"position:absolute;display:none;\">",
            "",
            "</body>"};
        qsizetype at = 0;
        for (const QByteArray& wanted : page) {
            const qsizetype found = trimmed.indexOf(wanted, at);
            QVERIFY2(found >= 0, wanted.constData());
            at = found + 1;
        }
        QCOMPARE(trimmed.last(), QByteArray("</body>"));
        // The last four page lines follow each other directly.
        QCOMPARE(trimmed.mid(trimmed.size() - 4), page.mid(4));

        const qsizetype headEnd = trimmed.indexOf("</head>");
        const QByteArray head = trimmed.mid(0, headEnd).join('\n');
        QVERIFY(head.contains("charset=Shift_JIS"));
        QVERIFY(head.contains("Microsoft Internet Explorer"));
        QVERIFY(head.contains("posLeft"));
        QVERIFY(head.contains("posTop"));
    }

    void templateIsCopiedIntoTheBuildTree() {
        QCOMPARE(readAll(QStringLiteral(RUNIVO_BUILD_DIR "/share/runivo-editor/testsrc.txt")),
                 readAll(QStringLiteral(RUNIVO_DATA_DIR "/testsrc.txt")));
    }

    // Every context number has a page of its own, built into the program.
    void everyContextHasItsOwnTopic() {
        QSet<QString> pages;
        for (int context : kContexts) {
            const QUrl url = runivo::helpTopicUrl(context);
            QCOMPARE(url.toString(), QStringLiteral("qrc:/help/topic-%1.html").arg(context));
            const QByteArray page = readAll(QLatin1Char(':') + url.path());
            QVERIFY2(page.contains("<h1>"), qPrintable(url.toString()));
            pages.insert(QString::fromUtf8(page));
        }
        QCOMPARE(pages.size(), int(std::size(kContexts)));
    }

    // A link in a topic must lead to a page that exists.
    void everyLinkLeadsToATopic() {
        const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        int links = 0;
        for (int context : kContexts) {
            const QUrl page = runivo::helpTopicUrl(context);
            const QString html = QString::fromUtf8(readAll(QLatin1Char(':') + page.path()));
            for (const auto& match : link.globalMatch(html)) {
                const QUrl target = page.resolved(QUrl(match.captured(1)));
                QVERIFY2(QFile::exists(QLatin1Char(':') + target.path()),
                         qPrintable(page.toString() + " -> " + match.captured(1)));
                ++links;
            }
        }
        QVERIFY(links > int(std::size(kContexts)));
    }

    // A line break inside a Japanese paragraph of the sources shows as a space; so does
    // a space after a Japanese comma or full stop. The topics are read as the help window
    // shows them, one paragraph or table cell at a time.
    void helpHasNoStraySpacesInJapanese() {
        const QString japanese =
            QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]");
        const QRegularExpression stray(
            QStringLiteral("(%1[ \\t\\n]+%1|[、。][ \\t\\n]+\\S)").arg(japanese));
        QVERIFY(stray.isValid());
        for (int context : kContexts) {
            QTextDocument page;
            page.setHtml(QString::fromUtf8(
                readAll(QLatin1Char(':') + runivo::helpTopicUrl(context).path())));
            for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
                const QRegularExpressionMatch found = stray.match(block.text());
                QVERIFY2(!found.hasMatch(), qPrintable(QStringLiteral("topic %1: \"%2\" in \"%3\"")
                                                           .arg(context)
                                                           .arg(found.captured(0), block.text())));
            }
        }
    }

    // No paragraph or table cell says the same thing twice in one topic; short cells such as
    // a bare value may repeat.
    void helpRepeatsNoParagraph() {
        constexpr int kShortestSentence = 16;
        for (int context : kContexts) {
            QTextDocument page;
            page.setHtml(QString::fromUtf8(
                readAll(QLatin1Char(':') + runivo::helpTopicUrl(context).path())));
            QSet<QString> seen;
            for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
                const QString text = block.text().simplified();
                if (text.size() < kShortestSentence)
                    continue;
                QVERIFY2(
                    !seen.contains(text),
                    qPrintable(QStringLiteral("topic %1 repeats \"%2\"").arg(context).arg(text)));
                seen.insert(text);
            }
        }
    }

    // The help window wraps lines wherever Japanese allows, which inside a path would be
    // after its colon or a backslash: a path stays on one line at every width.
    void helpKeepsAPathOnOneLine() {
        // Invisible joiners between its parts are allowed.
        const QRegularExpression path(QStringLiteral("C:\\W*ANIME\\W*CAT1\\.GIF"));
        QTextDocument page;
        page.setHtml(QString::fromUtf8(readAll(QStringLiteral(":/help/topic-3.html"))));
        QTextBlock block = page.begin();
        while (block.isValid() && !path.match(block.text()).hasMatch())
            block = block.next();
        QVERIFY(block.isValid());
        const QRegularExpressionMatch found = path.match(block.text());
        const int start = static_cast<int>(found.capturedStart());
        const int end = static_cast<int>(found.capturedEnd()) - 1;
        // From the narrowest help window on; a narrower line could not hold the path at all.
        for (int width = 300; width <= 700; width += 3) {
            page.setTextWidth(width);
            page.size(); // lays the page out
            const QTextLayout* layout = block.layout();
            QVERIFY(layout->lineCount() > 0);
            QCOMPARE(layout->lineForTextPosition(start).lineNumber(),
                     layout->lineForTextPosition(end).lineNumber());
        }
    }

    void iconIs32By32InSixteenColours() {
        for (const QString& path : {QStringLiteral(":/runivo/runivo.png"),
                                    QStringLiteral(RUNIVO_DATA_DIR "/runivo-editor.png")}) {
            const QImage icon(path);
            QCOMPARE(icon.size(), QSize(32, 32));
            QSet<QRgb> colours;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    colours.insert(icon.pixel(x, y));
            QVERIFY(colours.size() > 4);
            QVERIFY(colours.size() <= 16);
        }
    }

    // The desktop's larger sizes are the same picture, each pixel made a square.
    void largerIconsAreThePictureScaled_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("64") << 64;
        QTest::newRow("128") << 128;
    }

    void largerIconsAreThePictureScaled() {
        QFETCH(int, size);
        const QImage icon(QStringLiteral(RUNIVO_DATA_DIR "/icon/runivo-editor-%1.png").arg(size));
        const QImage small(QStringLiteral(RUNIVO_DATA_DIR "/runivo-editor.png"));
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(icon.convertToFormat(QImage::Format_RGB32),
                 small.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(DataFilesTest)
#include "data_files_test.moc"
