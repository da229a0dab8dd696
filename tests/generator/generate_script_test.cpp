// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generate_script.h"
#include "script_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace runivo {
namespace {

using test::AddEvent;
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
