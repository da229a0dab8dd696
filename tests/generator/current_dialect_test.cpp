// SPDX-License-Identifier: GPL-3.0-or-later
// The program for today's browsers: made by the same generator as the exact one, it differs
// only where the exact program ties itself to its old browser or to a page of its own.
#include "generator/generate_script.h"
#include "generator/output_pages.h"
#include "script_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace runivo {
namespace {

using test::AddEvent;
using test::NewScript;

Lines Generate(const AnimeScript& script, Dialect dialect) {
    Lines lines;
    const Status status = GenerateScript(script, lines, dialect);
    EXPECT_TRUE(status.ok()) << status.message;
    return lines;
}

// The lines of doframe's event chain: from after "  fc++;" to the motion step.
Lines EventChain(const Lines& program) {
    const auto begin = std::find(program.begin(), program.end(), "  fc++;");
    const auto end = std::find(begin, program.end(), "  vx = vx + ax;");
    EXPECT_NE(end, program.end());
    return {begin + 1, end};
}
// Every line that carries the script's own values is the same text in both programs.
TEST(CurrentDialect, ValuesAndEventsAreWrittenAsInTheExactProgram) {
    AnimeScript script = NewScript({"a.gif", "b.gif"});
    EventRecord& start = script.records[0];
    start.posX = "w/2-16";
    start.posY = "h-48";
    start.speedX = -5;
    start.accelY = 2;
    start.animeSpeed = 3;
    script.frameTiming = 40;
    EventRecord& first = AddEvent(script);
    first.conditions[0].variable = ConditionVariable::Random;
    first.conditions[0].value = "w/3";
    first.runCount = 2;
    first.hasMove = true;
    first.posX = "x+1";
    first.hasCharacter = true;
    first.images = {"c.gif"};
    first.hasFlag = true;
    first.flagOperation = FlagOperation::Set;
    first.flagValue = -3;
    EventRecord& second = AddEvent(script);
    second.hasEnd = true;
    second.endErase = true;

    const Lines exact = Generate(script, Dialect::Exact);
    const Lines current = Generate(script, Dialect::Current);
    EXPECT_EQ(EventChain(current), EventChain(exact));
    for (const char* line :
         {"    x = Math.floor(w/2-16);", "    y = h-48;", "    vx = -5;", "    ay = 2;",
          "    as = 3;", "    pic[2].src = \"c.gif\";", "    evc = new Array(2)",
          "  for(i=0;i<3;i++) if(!pic[i].complete) return;",
          "  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;"}) {
        EXPECT_EQ(std::count(exact.begin(), exact.end(), line), 1) << line;
        EXPECT_EQ(std::count(current.begin(), current.end(), line), 1) << line;
    }
    EXPECT_NE(std::find(current.begin(), current.end(), "  tID = setInterval(doframe,40);"),
              current.end());
    // Nothing of the old browser is left, and nothing is written to the page's globals.
    for (const char* tie : {"navigator", "posLeft", "posTop", "status", "\"pwait()\"",
                            "\"doframe()\"", "<!--", "-->", "document.body.client"}) {
        const bool found = std::any_of(current.begin(), current.end(), [tie](const std::string& l) {
            return l.find(tie) != std::string::npos &&
                   l.find("document.documentElement : document.body") == std::string::npos;
        });
        EXPECT_FALSE(found) << tie;
    }
}

TEST(CurrentDialect, PictureElementIdIsTheScriptsOwn) {
    AnimeScript script = NewScript();
    script.fileName = "/home/u/cats/cat.rnv";
    const std::string id = PictureElementId(script);
    EXPECT_EQ(id.size(), 14u);
    EXPECT_EQ(id.substr(0, 6), "runivo");
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 6), std::string::npos) << id;
    EXPECT_EQ(PictureElementId(script), id) << "the same script, the same id";

    AnimeScript moved = script;
    moved.fileName = "/tmp/cat.rnv";
    EXPECT_EQ(PictureElementId(moved), id) << "the folder is no part of it";

    AnimeScript renamed = script;
    renamed.fileName = "/home/u/cats/dog.rnv";
    AnimeScript faster = script;
    faster.records[0].speedX = 1;
    AnimeScript otherPicture = script;
    otherPicture.records[0].images = {"b.gif"};
    for (const AnimeScript* other : {&renamed, &faster, &otherPicture})
        EXPECT_NE(PictureElementId(*other), id);

    // The program looks up the id its page's element carries.
    const Lines program = Generate(script, Dialect::Current);
    const std::string lookup = "  cImg = document.getElementById(\"" + id + "\");";
    EXPECT_NE(std::find(program.begin(), program.end(), lookup), program.end());
    const Lines clipboard = ClipboardLines(program, Dialect::Current, id);
    EXPECT_EQ(clipboard.back(), "<img id=\"" + id +
                                    "\" alt=\"\" width=1 height=1 "
                                    "style=\"position:absolute;display:none;\">");
}

TEST(CurrentDialect, PagesAroundTheProgram) {
    const Lines program{"<script>", "</script>"};
    const std::string element =
        "<img id=\"runivo0\" alt=\"\" width=1 height=1 style=\"position:absolute;display:none;\">";
    EXPECT_EQ(
        NewPageLines(program, Dialect::Current, "runivo0"),
        (Lines{"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"UTF-8\">", "<title></title>",
               "</head>", "<body>", element, "<script>", "</script>", "</body>", "</html>"}));
    const Lines clipboard = ClipboardLines(program, Dialect::Current, "runivo0");
    ASSERT_EQ(clipboard.size(), 4u);
    // The hint, in code page 932, begins "<!-- 次の行を" and is a closed comment.
    EXPECT_EQ(clipboard[2].substr(0, 11), "<!-- \x8E\x9F\x82\xCC\x8Ds");
    EXPECT_EQ(clipboard[2].substr(clipboard[2].size() - 4), " -->");
    EXPECT_EQ(clipboard[2].find("-->"), clipboard[2].size() - 3);
    EXPECT_EQ(clipboard[3], element);
}

// An anime speed of 0 keeps the first picture of the current set: only the lines that set
// it change, in both places and both programs.
TEST(AnimeSpeedZero, WrittenAsInfinityWhereverItIsSet) {
    struct Case {
        const char* name;
        std::uint8_t startSpeed;
        std::uint8_t eventSpeed;
        const char* startLine;
        const char* eventLine;
    } const cases[] = {
        {"start 0", 0, 2, "    as = Infinity;", "    as = 2;"},
        {"event 0", 2, 0, "    as = 2;", "    as = Infinity;"},
        {"both 0", 0, 0, "    as = Infinity;", "    as = Infinity;"},
        {"neither", 1, 255, "    as = 1;", "    as = 255;"},
    };
    for (const Dialect dialect : {Dialect::Exact, Dialect::Current}) {
        for (const Case& c : cases) {
            AnimeScript script = NewScript();
            script.records[0].animeSpeed = c.startSpeed;
            EventRecord& e = AddEvent(script);
            e.hasAnimeSpeed = true;
            e.animeSpeed = c.eventSpeed;
            const Lines lines = Generate(script, dialect);
            const Lines chain = EventChain(lines);
            const auto inChain = std::find(chain.begin(), chain.end(), c.eventLine);
            EXPECT_NE(inChain, chain.end()) << c.name;
            const auto frame = std::find(lines.begin(), lines.end(), "function doframe(){");
            EXPECT_NE(std::find(lines.begin(), frame, c.startLine), frame) << c.name;
            // The picture line stays as it is; Infinity frames per picture do the work.
            EXPECT_EQ(std::count(lines.begin(), lines.end(),
                                 "  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;"),
                      1)
                << c.name;
        }
    }
}

TEST(MarkupInExpressions, RefusedWithThePlaceNamed) {
    struct Case {
        const char* name;
        void (*craft)(AnimeScript&);
        const char* place;
    } const cases[] = {
        {"start x", [](AnimeScript& s) { s.records[0].posX = "</script>"; },
         "初期設定の開始位置のx座標"},
        {"start y, upper case", [](AnimeScript& s) { s.records[0].posY = "1<SCRIPT"; },
         "初期設定の開始位置のy座標"},
        {"condition row 2, mixed case",
         [](AnimeScript& s) {
             AddEvent(s);
             EventRecord& e = AddEvent(s);
             e.conditions[1].variable = ConditionVariable::FrameCount;
             e.conditions[1].value = "1</ScRiPt";
         },
         "イベント2の実行条件2の値"},
        {"condition comment", [](AnimeScript& s) { AddEvent(s).conditions[0].value = "<!--1"; },
         "イベント1の実行条件1の値"},
        {"condition row 3 of three on one line",
         [](AnimeScript& s) {
             EventRecord& e = AddEvent(s);
             for (std::size_t r : {1u, 2u})
                 e.conditions[r].variable = ConditionVariable::Flag;
             e.conditions[1].value = "1/2";
             e.conditions[2].value = "2<sCrIpT";
         },
         "イベント1の実行条件3の値"},
        {"move x",
         [](AnimeScript& s) {
             AddEvent(s);
             EventRecord& e = AddEvent(s);
             e.hasMove = true;
             e.posX = "w/</script";
         },
         "イベント2の場所移動のx座標"},
        {"move y",
         [](AnimeScript& s) {
             EventRecord& e = AddEvent(s);
             e.hasMove = true;
             e.posY = "h<script";
         },
         "イベント1の場所移動のy座標"},
    };
    for (const Dialect dialect : {Dialect::Exact, Dialect::Current}) {
        for (const Case& c : cases) {
            AnimeScript script = NewScript();
            c.craft(script);
            Lines lines{"kept"};
            const Status status = GenerateScript(script, lines, dialect);
            EXPECT_EQ(status.kind, StatusKind::Refusal) << c.name;
            EXPECT_EQ(status.message,
                      std::string(c.place) + "には「</script」「<script」「<!--」を書けません")
                << c.name;
            EXPECT_EQ(lines, Lines{"kept"}) << c.name;
        }
    }
}

// Texts that the program never holds are not looked at; rows with codes past the tables
// write their bare values, but the combinator is the program's own, so a combinator "</"
// cannot join them into markup.
TEST(MarkupInExpressions, OtherTextsAreWritten) {
    AnimeScript script = NewScript();
    EventRecord& e = AddEvent(script);
    // A row after the first unused one, and move positions without their action.
    e.conditions[2].variable = ConditionVariable::CharacterY;
    e.conditions[2].value = "</script";
    e.posX = "<script";
    e.posY = "<script";
    EventRecord& joined = AddEvent(script);
    joined.combinator = "</";
    for (std::size_t r : {0u, 1u}) {
        joined.conditions[r].variable = 8;
        joined.conditions[r].comparison = 4;
    }
    joined.conditions[1].value = "1";
    for (const Dialect dialect : {Dialect::Exact, Dialect::Current}) {
        const Lines lines = Generate(script, dialect);
        for (const char* line : {"  if((x>=0)&&evc[0]<1){", "  if((0||1)&&evc[1]<1){"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

} // namespace
} // namespace runivo
