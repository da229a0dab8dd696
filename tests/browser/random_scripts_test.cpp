// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed set that the browser comparison plays (set 1, its first 50 scripts) uses every
// action, condition variable, comparison, combinator, run count and end type, and names
// pictures; a set is the same every time it is made, and its texts are all usable.
#include "generator/unusable_texts.h"
#include "random_scripts.h"

#include <gtest/gtest.h>
#include <set>

namespace runivo {
namespace {

// The tests judge scripts by what the finished records hold. The first one gathers a name for each
// part it meets into one set shared by the whole loop, then looks up a fixed list of names there,
// so a part may come from any script of the set. The other two go beyond the fixed set: one passes
// scripts of ten sets through UnusableTexts, the other compares scripts of different numbers.
constexpr int kFixedSet = 1;
constexpr int kFixedCount = 50;

// Comparing the records takes in record 0, with the width, height and pictures of the script, as
// well as the events after it.
bool Same(const AnimeScript& a, const AnimeScript& b) {
    return a.records == b.records && a.frameTiming == b.frameTiming && a.eventCount == b.eventCount;
}

TEST(RandomScripts, FixedSetUsesEveryPartOfAScript) {
    std::set<std::string> seen;
    for (int i = 0; i < kFixedCount; ++i) {
        const AnimeScript script = test::RandomScript(kFixedSet, i);
        // Making the script a second time within the same run shows that the result depends on the
        // two numbers alone and not on earlier calls.
        EXPECT_TRUE(Same(script, test::RandomScript(kFixedSet, i))) << i;
        EXPECT_FALSE(script.records[0].images.empty()) << i;
        // Events are counted from 1 because record 0 belongs to the script as a whole, so the
        // bound is inclusive: an eventCount of 3 reads records 1, 2 and 3.
        for (int k = 1; k <= script.eventCount; ++k) {
            const EventRecord& e = script.records[static_cast<std::size_t>(k)];
            const auto flag = [&seen](bool on, const char* name) {
                if (on)
                    seen.insert(name);
            };
            flag(e.hasMove, "move");
            flag(e.hasSpeedX, "speed x");
            flag(e.hasSpeedY, "speed y");
            flag(e.hasAccelX, "acceleration x");
            flag(e.hasAccelY, "acceleration y");
            flag(e.hasSize, "size");
            flag(e.hasAnimeSpeed, "anime speed");
            flag(e.hasAnimeSpeed && e.animeSpeed == 0, "anime speed 0");
            // An event can hold pictures while its character action is off. The two cases get
            // separate names, so that pictures left without their action have to occur too.
            flag(e.hasCharacter && !e.images.empty(), "character");
            flag(!e.hasCharacter && !e.images.empty(), "unused pictures");
            flag(e.hasEnd && e.endErase, "end erasing");
            flag(e.hasEnd && !e.endErase, "end keeping");
            if (e.hasFlag)
                seen.insert("flag op " + std::to_string(e.flagOperation));
            seen.insert(e.runCount == 0 ? "any number of runs" : "limited runs");
            int rows = 0;
            for (const Condition& c : e.conditions) {
                // The conditions in use stand at the front, so the first free row ends the list
                // and later rows are not looked at.
                if (!c.inUse())
                    break;
                ++rows;
                seen.insert("variable " + std::to_string(c.variable));
                seen.insert("comparison " + std::to_string(c.comparison));
                // A condition's value is text and may be an expression, so a division is
                // recognised by its slash.
                if (c.value.view().find('/') != std::string_view::npos)
                    seen.insert("value with a division");
            }
            // A combinator joins two conditions. With a single row it joins nothing, and counting
            // it there would let the check pass without a script that really uses it.
            if (rows >= 2)
                seen.insert("combinator " + std::string(e.combinator.view()));
        }
    }
    // These names must match the strings built above letter for letter: a condition with variable
    // 5 inserts "variable 5". A new variable or comparison is not checked until it is added here.
    for (const char* part : {"move",
                             "speed x",
                             "speed y",
                             "acceleration x",
                             "acceleration y",
                             "size",
                             "anime speed",
                             "character",
                             "unused pictures",
                             "end erasing",
                             "end keeping",
                             "flag op 0",
                             "flag op 1",
                             "flag op 2",
                             "any number of runs",
                             "limited runs",
                             "variable 0",
                             "variable 1",
                             "variable 2",
                             "variable 3",
                             "variable 4",
                             "variable 5",
                             "variable 6",
                             "comparison 0",
                             "comparison 1",
                             "comparison 2",
                             "comparison 3",
                             "value with a division",
                             "combinator &&",
                             "combinator ||"})
        EXPECT_TRUE(seen.contains(part)) << part;
}

// Every text a random script draws is one every program may carry, in any set.
TEST(RandomScripts, EveryTextIsUsable) {
    for (std::uint32_t set = 1; set <= 10; ++set)
        for (int i = 0; i < 100; ++i) {
            const std::vector<UnusableText> unusable = UnusableTexts(test::RandomScript(set, i));
            // The message is evaluated only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(unusable.empty())
                << set << " " << i << ": " << UnusableTextMessage(unusable.front());
        }
}

TEST(RandomScripts, SetsAndScriptsDiffer) {
    EXPECT_FALSE(Same(test::RandomScript(1, 0), test::RandomScript(2, 0)));
    EXPECT_FALSE(Same(test::RandomScript(1, 0), test::RandomScript(1, 1)));
    // Neighbouring sets do not repeat each other's scripts a draw or two apart.
    for (std::uint32_t set = 1; set <= 20; ++set) {
        const AnimeScript a = test::RandomScript(set, 0);
        const AnimeScript b = test::RandomScript(set + 1, 0);
        // One equal value between neighbours may be chance. The check fails only when width,
        // height, frame timing and the first event all agree.
        EXPECT_FALSE(a.records[0].width == b.records[0].width &&
                     a.records[0].height == b.records[0].height && a.frameTiming == b.frameTiming &&
                     a.records[1] == b.records[1])
            << set;
    }
}

} // namespace
} // namespace runivo
