// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/author_credit.h"
#include "generator/generate_script.h"
#include "script_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace runivo {
namespace {

using test::AddEvent;
using test::kFrameMotionLines;
using test::kNewScriptStartValues;
using test::NewScript;

std::vector<std::string> Generate(const AnimeScript& script) {
    std::vector<std::string> lines;
    const Status status = GenerateScript(script, lines);
    EXPECT_TRUE(status.ok()) << status.message;
    return lines;
}

// The lines of doframe between "  fc++;" and the motion step.
std::vector<std::string> EventChain(const AnimeScript& script) {
    const auto lines = Generate(script);
    const auto begin = std::find(lines.begin(), lines.end(), "  fc++;");
    const auto end = std::find(begin, lines.end(), "  vx = vx + ax;");
    EXPECT_NE(end, lines.end());
    return {begin + 1, end};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

TEST(GenerateScript, NewScriptWithOnePicture) {
    const std::string credit = AuthorCredit;
    const std::string expected = R"JS(<script type="text/javascript">
<!--
// This script was made by Runivo editor.
// Runivo was made by )JS" + credit +
                                 R"JS(
// Don't remove these lines.

function boot(){
  if(navigator.appName == "Microsoft Internet Explorer" && navigator.appVersion.charAt(0) == 4){
    w = document.body.clientWidth;
    h = document.body.clientHeight;
)JS" + std::string(kNewScriptStartValues) +
                                 R"JS(
    status = "Runivo )JS" + credit +
                                 R"JS(";
    tID = setInterval("pwait()",1000);
  }
}

function pwait(){
  status = "Runivo: pictures load in progress...";
  for(i=0;i<1;i++) if(!pic[i].complete) return;
  status = "";
  clearInterval(tID);
  cImg.src = pic[0].src;
  cImg.style.posLeft = x;
  cImg.style.posTop = y;
  cImg.style.display = "";
  tID = setInterval("doframe()",100);
}

)JS" + std::string(kFrameMotionLines) +
                                 R"JS(
  cImg.style.posLeft = x;
  cImg.style.posTop = y;
}
// -->
</script>
)JS";
    EXPECT_EQ(Joined(Generate(NewScript())), expected);
}

TEST(GenerateScript, StartValuesUseTheirNumberFormats) {
    AnimeScript script = NewScript();
    EventRecord& start = script.records[0];
    start.posX = "w/2-16";
    start.posY = "h-48";
    start.speedX = -5;
    start.accelY = -32768;
    start.width = 32767;
    start.animeSpeed = 255;
    script.frameTiming = 65535;
    const auto lines = Generate(script);
    for (const char* line :
         {"    x = Math.floor(w/2-16);", "    y = h-48;", "    vx = -5;", "    ay = -32768;",
          "    cImg.width = 32767;", "    as = 255;", "  tID = setInterval(\"doframe()\",65535);"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(GenerateScript, EventsFormOneElseChainWithActionsInFixedOrder) {
    AnimeScript script = NewScript({"a.gif", "b.gif"});
    EventRecord& first = AddEvent(script);
    first.runCount = 0;
    // Every action, switched on in whatever order the user chose; written in the fixed order.
    first.hasFlag = true;
    first.flagOperation = FlagOperation::Set;
    first.flagValue = -3;
    first.hasCharacter = true;
    first.images = {"c.gif"};
    first.hasAnimeSpeed = true;
    first.animeSpeed = 3;
    first.hasSize = true;
    first.width = 10;
    first.height = -1;
    first.hasAccelY = true;
    first.accelY = 2;
    first.hasAccelX = true;
    first.accelX = -2;
    first.hasSpeedY = true;
    first.speedY = 7;
    first.hasSpeedX = true;
    first.speedX = -5;
    first.hasMove = true;
    first.posX = "w/3";
    first.posY = "10";

    EventRecord& second = AddEvent(script);
    second.runCount = 2;
    second.hasCharacter = true;
    second.images = {"d.gif", "e.gif"};
    second.hasEnd = true;
    second.endErase = false;

    EventRecord& third = AddEvent(script);
    third.runCount = 1;
    third.hasFlag = true;
    third.flagOperation = FlagOperation::Decrement;
    third.hasEnd = true;
    third.endErase = true;

    const std::vector<std::string> expected = {
        "  if(x>=0){",
        "    x = Math.floor(w/3);",
        "    y = 10;",
        "    vx = -5;",
        "    vy = 7;",
        "    ax = -2;",
        "    ay = 2;",
        "    cImg.width = 10;",
        "    cImg.height = -1;",
        "    as = 3;",
        "    pc = 1;",
        "    ps = 2;",
        "    fl = -3",
        "  }",
        "  else",
        "  if((x>=0)&&evc[1]<2){",
        "    pc = 2;",
        "    ps = 3;",
        "    clearInterval(tID);",
        "    return;",
        "    evc[1]++;",
        "  }",
        "  else",
        "  if((x>=0)&&evc[2]<1){",
        "    fl--;",
        "    cImg.style.display = \"none\";",
        "    clearInterval(tID);",
        "    return;",
        "    evc[2]++;",
        "  }",
    };
    EXPECT_EQ(EventChain(script), expected);
}

TEST(GenerateScript, EveryListInRangeIsPreloadedInRecordOrder) {
    AnimeScript script = NewScript({"a.gif", "b.gif"});
    // Event 1's character action was deleted: its list is still loaded and counted.
    EventRecord& first = AddEvent(script);
    first.images = {"c.gif"};
    EventRecord& second = AddEvent(script);
    second.hasCharacter = true;
    second.images = {"d.gif", "e.gif"};
    // A deleted character action with an empty list does not refuse the script.
    AddEvent(script);
    // Beyond eventCount: neither loaded nor checked.
    script.records[4].images = {"z.gif"};

    const auto lines = Generate(script);
    const auto begin = std::find(lines.begin(), lines.end(), "    pic = new Array(5)");
    ASSERT_NE(begin, lines.end());
    const std::vector<std::string> table(begin, begin + 9);
    const std::vector<std::string> expected = {
        "    pic = new Array(5)",      "    for(i=0;i<5;i++){",
        "      pic[i] = new Image;",   "    }",
        "    pic[0].src = \"a.gif\";", "    pic[1].src = \"b.gif\";",
        "    pic[2].src = \"c.gif\";", "    pic[3].src = \"d.gif\";",
        "    pic[4].src = \"e.gif\";",
    };
    EXPECT_EQ(table, expected);
    const auto chain = EventChain(script);
    EXPECT_NE(std::find(chain.begin(), chain.end(), "    ps = 3;"), chain.end());
    EXPECT_EQ(std::count(chain.begin(), chain.end(), "  else"), 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    evc = new Array(3)"), lines.end());
}

TEST(GenerateScript, EventWithoutActionsKeepsItsCounter) {
    AnimeScript script = NewScript();
    AddEvent(script).runCount = 4;
    EXPECT_EQ(EventChain(script),
              (std::vector<std::string>{"  if((x>=0)&&evc[0]<4){", "    evc[0]++;", "  }"}));
}

TEST(GenerateScript, PictureNamesCannotBreakTheirStringLiteral) {
    struct Case {
        std::string name;
        std::string written;
    } const cases[] = {
        {"a\"b.gif", "a\\\"b.gif"},
        {"dir\\a.gif", "dir\\\\a.gif"},
        {"a\nb\r.gif", "a\\nb\\r.gif"},
        // 表 is 0x95 0x5C: its second byte is part of the character, not a backslash.
        {"\x95\x5C.gif", "\x95\x5C.gif"},
        {"\x95\x5C\\\"", "\x95\x5C\\\\\\\""},
        {"x/a b.gif?c=1", "x/a b.gif?c=1"},
        // A lead byte without its second byte must not swallow the escape or the quote.
        {"a\x81\"", "a?\\\""},
        {"a\x81", "a?"},
        // "<" cannot close, open or comment out the script element around the literal.
        {"</script><script>alert(1)</script>.gif",
         "\\x3C/script>\\x3Cscript>alert(1)\\x3C/script>.gif"},
        {"<!--.gif", "\\x3C!--.gif"},
        // 入, 改 and 棄 end in 0xFC, the last second byte there is.
        {"\x93\xFC\x89\xFC\x8A\xFC.gif", "\x93\xFC\x89\xFC\x8A\xFC.gif"},
        // Pairs that a browser reads as no character, its second byte 0x5C then as a
        // backslash: the pair becomes "?", whatever follows is escaped as ever.
        {"\x85\x5C\".gif", "?\\\".gif"},
        {"\xEF\x5C\x88\x5C\\", "??\\\\"},
        {"\xFC\x4C\x85\x40.gif", "??.gif"},
        // A user-defined character is read as the same private-use character.
        {"\xF0\x5C.gif", "\xF0\x5C.gif"},
    };
    for (const Case& c : cases) {
        AnimeScript script = NewScript({});
        script.records[0].images = {c.name};
        const auto lines = Generate(script);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "    pic[0].src = \"" + c.written + "\";"),
                  lines.end())
            << c.written;
    }
}

TEST(GenerateScript, RefusalsAppendNothing) {
    AnimeScript emptyStart = NewScript({});

    // The initial settings show their list whether the switch says so or not.
    AnimeScript emptyStartSwitchedOff = NewScript({});
    emptyStartSwitchedOff.records[0].hasCharacter = false;

    AnimeScript emptyEventList = NewScript();
    AddEvent(emptyEventList);
    AddEvent(emptyEventList);
    AddEvent(emptyEventList).hasCharacter = true;

    AnimeScript elevenEvents = NewScript();
    elevenEvents.eventCount = 11;

    AnimeScript tooManyPictures = NewScript();
    AddEvent(tooManyPictures).images.assign(255, "p.gif");

    struct Case {
        const char* name;
        const AnimeScript& script;
        const char* message;
    } const cases[] = {
        {"empty initial list", emptyStart, "キャラクタが未定です"},
        {"empty initial list, switch off", emptyStartSwitchedOff, "キャラクタが未定です"},
        {"event 3 shows an empty list", emptyEventList, "キャラクタが未定です"},
        {"more than ten events", elevenEvents, kTooManyEventsMessage},
        {"256 pictures", tooManyPictures, kTooManyPicturesMessage},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines{"kept"};
        const Status status = GenerateScript(c.script, lines);
        EXPECT_EQ(status.kind, StatusKind::Refusal) << c.name;
        EXPECT_EQ(status.message, c.message) << c.name;
        EXPECT_EQ(lines, std::vector<std::string>{"kept"}) << c.name;
    }

    // 255 pictures still fit the program's counters; the last start index is 255 - 1.
    AnimeScript mostPictures = NewScript();
    EventRecord& big = AddEvent(mostPictures);
    big.images.assign(253, "p.gif");
    EventRecord& last = AddEvent(mostPictures);
    last.hasCharacter = true;
    last.images = {"q.gif"};
    const auto chain = EventChain(mostPictures);
    EXPECT_NE(std::find(chain.begin(), chain.end(), "    ps = 254;"), chain.end());
}

TEST(GenerateScript, AppendsAfterTheCallersLinesAndRepeatsItself) {
    AnimeScript script = NewScript();
    AddEvent(script).hasEnd = true;
    std::vector<std::string> lines{"before"};
    ASSERT_TRUE(GenerateScript(script, lines).ok());
    EXPECT_EQ(lines.front(), "before");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), Generate(script));
}

} // namespace
} // namespace runivo
