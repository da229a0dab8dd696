// SPDX-License-Identifier: GPL-3.0-or-later
// Script files from someone else: picture names crafted to close, open or comment out the
// script element, texts that the program joins, picture names whose bytes a browser may
// read otherwise. Through every page runivo-tool writes, the page Chromium ends with holds
// the elements of the page made from plain names and no other, its title is its own, the
// program still runs, and every picture name reads back as the name.
#include "codec/cp932_codec.h"
#include "generator/shift_jis_pairs.h"
#include "headless_chromium.h"
#include "model/script_file.h"
#include "script_fixtures.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace runivo {
namespace {

// How a page is made from a script file. `running`: the page plays the program in this
// browser (the exact program's own new page does not).
struct Output {
    const char* name;
    bool running;
    const char* picture; // the attribute that marks the picture element
};

const Output kOutputs[] = {
    {"new page", false, "name=\"cImg\""},
    {"test page", true, "name=\"cImg\""},
    {"current page", true, "id=\"runivo"},
    {"current clipboard in a page", true, "id=\"runivo"},
    {"exact clipboard in a page", false, "name=\"cImg\""},
    {"exact clipboard as UTF-8 in a page", false, "name=\"cImg\""},
};

class CraftedScriptTest : public test::FolderTest {
  protected:
    void SetUp() override {
        if (!test::ChromiumInstalled())
            GTEST_SKIP() << "no Chromium at " << test::kChromium;
        FolderTest::SetUp();
    }

    std::string tool(const std::string& args) const {
        const test::ToolRun run = test::RunTool(args, path("stderr.txt"));
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
        return run.out;
    }

    // Writes the page of `output` for the script file and returns its path.
    std::string makePage(const Output& output, const std::string& file) const {
        const std::string name = output.name;
        const std::string dir = path("out");
        std::filesystem::create_directories(dir);
        if (name == "new page")
            return trimmed(tool("html --out " + dir + " " + file));
        if (name == "current page")
            return trimmed(tool("html --dialect current --out " + dir + " " + file));
        if (name == "test page")
            return trimmed(
                tool("testpage --template " RUNIVO_TEMPLATE " --out " + dir + " " + file));
        // A clipboard text pasted as its hint and message say: the current one whole into
        // the body; the exact one outside the body, its picture element moved inside. The
        // page declares the encoding the text was printed in.
        const bool utf8 = name == "exact clipboard as UTF-8 in a page";
        const std::string charset = utf8 ? "UTF-8" : "Shift_JIS";
        std::string clipboard = tool(
            "script " + std::string(utf8 ? "" : "--encoding cp932 ") +
            std::string(name == "current clipboard in a page" ? "--dialect current " : "") + file);
        std::string page;
        if (name == "current clipboard in a page") {
            page = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"" + charset +
                   "\">\r\n<title></title>\r\n</head>\r\n<body>\r\n" + clipboard +
                   "</body>\r\n</html>\r\n";
        } else {
            const std::size_t hint = clipboard.rfind("<!--");
            const std::size_t element = clipboard.find("<img", hint);
            page = "<html>\r\n<head>\r\n<meta charset=\"" + charset +
                   "\">\r\n<title></title>\r\n</head>\r\n<body onLoad=\"boot()\">\r\n" +
                   clipboard.substr(element) + "</body>\r\n" + clipboard.substr(0, hint) +
                   "</html>\r\n";
        }
        const std::string pagePath = dir + "/pasted.htm";
        test::WriteBytes(pagePath, page);
        return pagePath;
    }

    static std::string trimmed(std::string line) {
        while (!line.empty() && line.back() == '\n')
            line.pop_back();
        return line;
    }

    QString dom(const std::string& page) const {
        QString error;
        const auto result = test::DumpDom(QFile::decodeName(page.c_str()),
                                          QFile::decodeName(path("profile").c_str()), error);
        EXPECT_TRUE(result) << error.toStdString();
        return result.value_or(QString());
    }

    // A script moving right by 4 a frame: its start pictures are `names`.
    static AnimeScript movingScript(const std::vector<std::string>& names) {
        AnimeScript script = test::NewScript({});
        script.records[0].images = names;
        script.records[0].speedX = 4;
        script.frameTiming = 50;
        return script;
    }

    std::string scriptFile(const AnimeScript& script, const char* fileName) const {
        const std::string file = path(fileName);
        EXPECT_TRUE(WriteScriptFile(file, script).ok());
        return file;
    }
    std::string scriptFile(const std::vector<std::string>& names, const char* fileName) const {
        return scriptFile(movingScript(names), fileName);
    }
};

QString TitleOf(const QString& dom) {
    const auto match = QRegularExpression(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption)
                           .match(dom);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("(no title element)");
}

// The texts of the program's picture name literals (pic[j].src = "..."), in their order,
// as JavaScript reads them from the page's text; a literal that does not end where the
// line's own "\";" does reads as "(broken)".
QStringList PictureNameLiterals(const QString& dom) {
    QStringList names;
    QRegularExpressionMatchIterator starts =
        QRegularExpression(QStringLiteral("pic\\[\\d+\\]\\.src = \"")).globalMatch(dom);
    while (starts.hasNext()) {
        const QRegularExpressionMatch start = starts.next();
        QString name;
        qsizetype i = start.capturedEnd();
        for (; i < dom.size() && dom[i] != QLatin1Char('"'); ++i) {
            if (dom[i] != QLatin1Char('\\')) {
                name += dom[i];
                continue;
            }
            if (++i >= dom.size())
                break;
            const QChar escaped = dom[i];
            if (escaped == QLatin1Char('x') && i + 2 < dom.size()) {
                name += QChar(dom.mid(i + 1, 2).toUShort(nullptr, 16));
                i += 2;
            } else if (escaped == QLatin1Char('n') || escaped == QLatin1Char('r')) {
                name += escaped == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\r');
            } else {
                name += escaped;
            }
        }
        names << (dom.mid(i, 2) == QLatin1String("\";") ? name : QStringLiteral("(broken)"));
    }
    return names;
}

TEST_F(CraftedScriptTest, PictureNamesAddNoElements) {
    // Each name fits the 12 bytes a script file keeps for it.
    const std::vector<std::vector<std::string>> crafted = {
        {"</script>", "<b>owned</b>"},
        {"</SCRIPT >", "<ScRiPt>/*", "*/fc=9;//"},
        {"<!--", "<script>", "</script>", "<p>"},
    };
    const std::string plain = scriptFile({"a.gif"}, "plain.rnv");
    for (const Output& output : kOutputs) {
        const QStringList wanted = test::ElementNames(dom(makePage(output, plain)));
        ASSERT_FALSE(wanted.isEmpty()) << output.name;
        for (std::size_t c = 0; c < crafted.size(); ++c) {
            const std::string file = scriptFile(crafted[c], "crafted.rnv");
            const QString page = dom(makePage(output, file));
            EXPECT_EQ(test::ElementNames(page).join(' ').toStdString(),
                      wanted.join(' ').toStdString())
                << output.name << ", names " << c;
            if (output.running) {
                const auto picture = test::FindPicture(page, QString::fromLatin1(output.picture));
                ASSERT_TRUE(picture) << output.name << ", names " << c;
                EXPECT_FALSE(picture->hidden) << output.name << ", names " << c;
                EXPECT_GT(picture->left.value_or(0), 0) << output.name << ", names " << c;
            }
        }
    }
}

// The combinator and the condition values of rows whose codes lie past the tables are
// written next to each other: event 1 once joined into "0</script>", and event 2's rows then
// into an element whose handler retitles the page.
TEST_F(CraftedScriptTest, JoinedTextsAddNoElements) {
    AnimeScript joined = movingScript({"a.gif"});
    auto bareRows = [](EventRecord& e, const char* combinator,
                       std::initializer_list<const char*> values) {
        e.combinator = combinator;
        std::size_t r = 0;
        for (const char* value : values) {
            e.conditions[r].variable = 8;
            e.conditions[r].comparison = 4;
            e.conditions[r++].value = value;
        }
    };
    bareRows(test::AddEvent(joined), "</", {"0", "script>"});
    bareRows(test::AddEvent(joined), "  ", {"<img src=x", "onerror=\"", "document", ".title=1\">"});
    const std::string file = scriptFile(joined, "joined.rnv");
    const std::string plain = scriptFile({"a.gif"}, "plain.rnv");
    for (const Output& output : kOutputs) {
        const QString wanted = dom(makePage(output, plain));
        const QString page = dom(makePage(output, file));
        ASSERT_FALSE(test::ElementNames(wanted).isEmpty()) << output.name;
        EXPECT_EQ(test::ElementNames(page).join(' ').toStdString(),
                  test::ElementNames(wanted).join(' ').toStdString())
            << output.name;
        EXPECT_EQ(TitleOf(page).toStdString(), TitleOf(wanted).toStdString()) << output.name;
    }
}

// Every pair whose second byte is 0x5C, next to a quote and before the literal's end, and
// pairs no browser reads as a character: each literal reads back as the name the editor
// shows, with "?" for a character the page cannot carry.
TEST_F(CraftedScriptTest, PictureNamesReadBackAsTheName) {
    std::vector<std::string> names;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0)
            continue;
        const std::string pair{static_cast<char>(lead), '\x5C'};
        names.push_back(pair + "\"" + pair);
    }
    // 入改棄; rows 9 to 12; past the NEC row 13; past the last IBM extension.
    for (const char* name : {"\x93\xFC\x89\xFC\x8A\xFC", "\x85\x40z", "\x87\x9D\"", "\xFC\x4C\\"})
        names.emplace_back(name);
    // Eight names fit a record; the events' lists are loaded as the start's is.
    AnimeScript script = movingScript({});
    for (std::size_t j = 0; j < names.size(); ++j) {
        if (j % 8 == 0 && j > 0)
            test::AddEvent(script);
        script.records[script.eventCount].images.push_back(names[j]);
    }
    QStringList expected;
    for (const std::string& name : names)
        expected << FromCp932(name).replace(QChar(0xFFFD), QLatin1Char('?'));
    const std::string file = scriptFile(script, "names.rnv");
    for (const Output& output : kOutputs) {
        const QStringList read = PictureNameLiterals(dom(makePage(output, file)));
        ASSERT_EQ(read.size(), expected.size()) << output.name;
        for (qsizetype j = 0; j < read.size(); ++j)
            EXPECT_EQ(read[j].toStdString(), expected[j].toStdString())
                << output.name << ", name " << j << " (" << std::hex
                << int{static_cast<unsigned char>(names[static_cast<std::size_t>(j)][0])} << ")";
    }
}

// The pairs the generator writes are exactly those Chromium's Shift_JIS decoder reads as one
// character, and each is the character code page 932 gives.
TEST_F(CraftedScriptTest, PairTableIsTheBrowsersShiftJisDecoder) {
    struct Pair {
        unsigned char lead;
        unsigned char trail;
    };
    std::vector<Pair> pairs;
    std::string text;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            pairs.push_back({static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)});
            // A space ends each pair: it is never a second byte.
            text += {' ', static_cast<char>(lead), static_cast<char>(trail)};
        }
    }
    // The page reads its own text and writes what it read as code points.
    const std::string page =
        "<html><head><meta charset=\"Shift_JIS\"></head><body><pre id=pairs>" + text +
        " </pre><div id=read></div><script>\r\n"
        "var read = document.getElementById('pairs').textContent.split(' ').slice(1, -1);\r\n"
        "document.getElementById('read').textContent = read.map(function(p){\r\n"
        "  return Array.from(p).map(function(c){ return c.codePointAt(0).toString(16); })"
        ".join(',');\r\n"
        "}).join(';');\r\n"
        "document.getElementById('pairs').textContent = '';\r\n"
        "</script></body></html>\r\n";
    // The pairs hold no "<" or "&" (neither is a lead or second byte).
    test::WriteBytes(path("pairs.htm"), page);
    const auto read = QRegularExpression(QStringLiteral("<div id=\"read\">([^<]*)</div>"))
                          .match(dom(path("pairs.htm")));
    ASSERT_TRUE(read.hasMatch());
    const QStringList decoded = read.captured(1).split(QLatin1Char(';'));
    ASSERT_EQ(decoded.size(), static_cast<qsizetype>(pairs.size()));
    int written = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const Pair p = pairs[k];
        const QStringList codePoints = decoded[static_cast<qsizetype>(k)].split(QLatin1Char(','));
        const bool one = codePoints.size() == 1 && codePoints[0] != QLatin1String("fffd");
        const std::string bytes{static_cast<char>(p.lead), static_cast<char>(p.trail)};
        EXPECT_EQ(ShiftJisReadsPair(p.lead, p.trail), one)
            << std::hex << int{p.lead} << ' ' << int{p.trail};
        if (one) {
            ++written;
            EXPECT_EQ(codePoints[0].toUInt(nullptr, 16), FromCp932(bytes).toUcs4().value(0))
                << std::hex << int{p.lead} << ' ' << int{p.trail};
        }
    }
    // 9,604 pairs: 7,724 of the index, 1,880 user-defined.
    EXPECT_GT(written, 9000);
}

} // namespace
} // namespace runivo
