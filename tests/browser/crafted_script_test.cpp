// SPDX-License-Identifier: GPL-3.0-or-later
// Script files from someone else: picture names crafted to close, open or comment out the
// script element, texts that the program joins, picture names whose bytes a browser may
// read otherwise or that point elsewhere. Through every page runivo-tool writes, a file is
// refused naming its field, or the page Chromium ends with holds the elements of the page
// made from plain names and no other, its title is its own, the program still runs, and
// every picture name reads back as the name.
#include "codec/cp932_codec.h"
#include "generator/shift_jis_pairs.h"
#include "headless_chromium.h"
#include "loopback_server.h"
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

    // The tool's output; nothing when the tool refused the script, its message then in
    // `refusal` (a caller that gives none expects no refusal).
    std::optional<std::string> tool(const std::string& args, std::string* refusal = nullptr) const {
        const test::ToolRun run = test::RunTool(args, path("stderr.txt"));
        if (refusal != nullptr && run.exitCode == 1) {
            *refusal = run.err;
            EXPECT_EQ(run.out, "") << args;
            return std::nullopt;
        }
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
        return run.out;
    }

    // Writes the page of `output` for the script file and returns its path.
    std::string makePage(const Output& output, const std::string& file) const {
        return makePage(output, file, nullptr).value_or(std::string());
    }

    // The same, or nothing with the tool's message in `refusal` when it refused the script.
    std::optional<std::string> makePage(const Output& output, const std::string& file,
                                        std::string* refusal) const {
        const std::string name = output.name;
        const std::string dir = path("out");
        std::filesystem::create_directories(dir);
        if (name == "new page")
            return trimmedOutput(tool("html --out " + dir + " " + file, refusal));
        if (name == "current page")
            return trimmedOutput(tool("html --dialect current --out " + dir + " " + file, refusal));
        if (name == "test page")
            return trimmedOutput(
                tool("testpage --template " RUNIVO_TEMPLATE " --out " + dir + " " + file, refusal));
        // A clipboard text pasted as its hint and message say: the current one whole into
        // the body; the exact one outside the body, its picture element moved inside. The
        // page declares the encoding the text was printed in.
        const bool utf8 = name == "exact clipboard as UTF-8 in a page";
        const std::string charset = utf8 ? "UTF-8" : "Shift_JIS";
        const std::optional<std::string> printed = tool(
            "script " + std::string(utf8 ? "" : "--encoding cp932 ") +
                std::string(name == "current clipboard in a page" ? "--dialect current " : "") +
                file,
            refusal);
        if (!printed)
            return std::nullopt;
        const std::string& clipboard = *printed;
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

    static std::optional<std::string> trimmedOutput(std::optional<std::string> line) {
        if (line)
            *line = trimmed(*line);
        return line;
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

// What a page that opens the user's site may leave in the window's name, for a program that
// runs `eval(name)`: it retitles the page, adds an element and asks another host.
std::string WindowNameCode(const test::LoopbackServer& elsewhere) {
    return "document.title='owned';document.body.appendChild(document.createElement('b'));"
           "new Image().src='" +
           elsewhere.origin() + "/name'";
}

// A crafted script file and the field its refusal names; none when every output writes it.
struct Crafted {
    const char* name;
    AnimeScript script;
    const char* field = nullptr;
};

std::vector<Crafted> CraftedScripts() {
    std::vector<Crafted> cases;
    auto moving = [] {
        AnimeScript s = test::NewScript();
        s.records[0].speedX = 4;
        s.frameTiming = 50;
        return s;
    };
    {
        // Each value holds "/", so each is in Math.floor( ): if(x>=Math.floor(1)){/*)&&x>=
        // Math.floor(*/eval(/*)&&x>=Math.floor(*/name)/*)&&x>=Math.floor(*/}if((0)){
        AnimeScript s = moving();
        EventRecord& e = test::AddEvent(s);
        e.runCount = 0;
        const char* rows[] = {"1)){/*", "*/eval(/*", "*/name)/*", "*/}if((0"};
        for (std::size_t r = 0; r < 4; ++r)
            e.conditions[r] = {ConditionVariable::CharacterX, ShortText<10>{rows[r]},
                               Comparison::AtLeast};
        cases.push_back(
            {"comments joining the rows of a condition", s, "イベント1の実行条件1の値"});
    }
    {
        // x = Math.floor(0)+eval(/*); y = Math.floor(*/name)/*); } else
        // if(x>=Math.floor(*/;}if((1)){
        AnimeScript s = moving();
        EventRecord& e1 = test::AddEvent(s);
        e1.runCount = 0;
        e1.hasMove = true;
        e1.posX = "0)+eval(/*";
        e1.posY = "*/name)/*";
        EventRecord& e2 = test::AddEvent(s);
        e2.runCount = 0;
        e2.hasSpeedX = true;
        e2.conditions[0].value = "*/;}if((1";
        cases.push_back(
            {"comments joining a move and the next event", s, "イベント1の場所移動のx座標"});
    }
    {
        AnimeScript s = moving();
        test::AddEvent(s).conditions[0].value = "eval(name)";
        cases.push_back({"the window's name run by one field", s, "イベント1の実行条件1の値"});
    }
    {
        AnimeScript s = moving();
        test::AddEvent(s).conditions[0].value = "-[]+name";
        cases.push_back({"a bracket and a name", s, "イベント1の実行条件1の値"});
    }
    {
        AnimeScript s = moving();
        s.records[0].posY = "\x82\x97/2"; // ｗ/2
        cases.push_back({"a full-width letter", s, "初期設定の開始位置のy座標"});
    }
    {
        AnimeScript s = moving();
        s.records[0].images.push_back("/owned.gif");
        cases.push_back({"a picture from the site's root", s, "初期設定の絵2の名前"});
    }
    {
        AnimeScript s = moving();
        s.records[0].images.push_back("//127.0.0.2");
        cases.push_back({"a picture from another host", s, "初期設定の絵2の名前"});
    }
    {
        // Names that try to leave their literal, each kept as a string.
        AnimeScript s = moving();
        s.records[0].images = {"a.gif", "\"+eval(name)", "a\\\";eval(na", "&quot;+name"};
        cases.push_back({"picture names that try to leave their literal", s});
    }
    {
        // A comparison past the table joins the value to the name: x(1) throws in every frame.
        AnimeScript s = moving();
        test::AddEvent(s).conditions[0] = {ConditionVariable::CharacterX, ShortText<10>{"(1)"}, 4};
        cases.push_back({"a value joined to the name before it", s});
    }
    return cases;
}

// Every page from each crafted file, served from 127.0.0.1 and opened in Chromium from a page
// of the same site that first sets the window's name: a file outside arithmetic is refused
// by every output, naming its field; from any other file nothing of the file runs: the page
// keeps the elements and the title of the page made from a plain file, and asks only its own
// folder and no other host.
TEST_F(CraftedScriptTest, ServedPagesRunNothingOfTheFile) {
    test::LoopbackServer site("127.0.0.1", m_dir);
    test::LoopbackServer elsewhere("127.0.0.2", {});
    ASSERT_TRUE(site.listening() && elsewhere.listening());
    std::filesystem::create_directories(path("out"));
    test::WriteBytes(path("out/a.gif"),
                     std::string(std::begin(test::kRedGif), std::end(test::kRedGif)));

    // Opens `page` (a path in the folder) as a link from another page of the site would, with
    // the window's name set, and returns its DOM; every request goes into `requests`.
    auto served = [&](const std::string& page, std::vector<std::string>& requests) {
        const std::string target = "/" + std::filesystem::relative(page, m_dir).string();
        test::WriteBytes(path("open.htm"),
                         "<html><head><title>opener</title></head><body><script>\r\n"
                         "window.name = \"" +
                             WindowNameCode(elsewhere) +
                             "\";\r\n"
                             "location.replace(\"" +
                             target +
                             "\");\r\n"
                             "</script></body></html>\r\n");
        QString error;
        const auto dom = test::DumpDomAt(QUrl(QString::fromStdString(site.origin() + "/open.htm")),
                                         QFile::decodeName(path("profile").c_str()), error);
        EXPECT_TRUE(dom) << error.toStdString();
        requests = site.takeRequests();
        for (const std::string& r : elsewhere.takeRequests())
            requests.push_back("elsewhere " + r);
        return dom.value_or(QString());
    };

    // The harness sees code that runs: a page of the test's own that runs the window's name.
    std::vector<std::string> requests;
    test::WriteBytes(path("out/control.htm"),
                     "<html><head><title>control</title></head><body><script>\r\n"
                     "window.addEventListener('load', function(){ eval(name); });\r\n"
                     "</script></body></html>\r\n");
    const QString control = served(path("out/control.htm"), requests);
    EXPECT_EQ(TitleOf(control).toStdString(), "owned");
    EXPECT_TRUE(test::ElementNames(control).contains(QStringLiteral("b")));
    EXPECT_NE(std::find(requests.begin(), requests.end(), "elsewhere /name"), requests.end());

    const std::string plain = scriptFile({"a.gif"}, "plain.rnv");
    for (const Output& output : kOutputs) {
        const QString wanted = served(makePage(output, plain), requests);
        ASSERT_FALSE(test::ElementNames(wanted).isEmpty()) << output.name;
        for (const Crafted& c : CraftedScripts()) {
            SCOPED_TRACE(std::string(output.name) + ", " + c.name);
            std::filesystem::remove(path("out/newpage.htm"));
            std::filesystem::remove(path("out/testpage.htm"));
            const std::string file = scriptFile(c.script, "crafted.rnv");
            std::string refusal;
            const std::optional<std::string> page = makePage(output, file, &refusal);
            if (c.field != nullptr) {
                EXPECT_FALSE(page) << "written: " << page.value_or("");
                EXPECT_TRUE(refusal.starts_with(std::string(c.field) + "「")) << refusal;
                EXPECT_TRUE(refusal.ends_with("。\n")) << refusal;
                EXPECT_FALSE(std::filesystem::exists(path("out/newpage.htm")));
                EXPECT_FALSE(std::filesystem::exists(path("out/testpage.htm")));
                if (!page)
                    continue;
            }
            ASSERT_TRUE(page) << refusal;
            const QString dom = served(*page, requests);
            EXPECT_EQ(test::ElementNames(dom).join(' ').toStdString(),
                      test::ElementNames(wanted).join(' ').toStdString());
            EXPECT_EQ(TitleOf(dom).toStdString(), TitleOf(wanted).toStdString());
            for (const std::string& r : requests)
                EXPECT_TRUE(r == "/open.htm" || r.starts_with("/out/") || r == "/favicon.ico") << r;
        }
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
