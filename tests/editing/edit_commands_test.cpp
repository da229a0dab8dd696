// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/edit_commands.h"
#include "tests/support/recording_entry_operations.h"
#include "tests/support/script_fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

using namespace runivo;
using runivo::test::RecordingEntryOperations;
using runivo::test::TwoEvents;

namespace {

int lineOf(const ScriptListing& listing, int record, LineKind kind, int nth = 0) {
    for (std::size_t t = 0; t < listing.lineTags.size(); ++t) {
        const auto tag = ParseLineTag(listing.lineTags[t]);
        if (tag && tag->record == record && tag->kind == kind && nth-- == 0)
            return static_cast<int>(t) + kInitialSettingsLines;
    }
    return -1;
}

// Every action switch of a record, in the order of the record's fields.
std::vector<bool> switchesOf(const EventRecord& r) {
    return {r.hasMove, r.hasSpeedX,     r.hasSpeedY, r.hasAccelX,    r.hasAccelY,
            r.hasSize, r.hasAnimeSpeed, r.hasEnd,    r.hasCharacter, r.hasFlag};
}

struct DispatchCase {
    const char* name;
    int record; // 0: initial settings line `line`; else the event line of `kind`
    int line;
    LineKind kind;
    const char* operation; // "" when nothing opens
    std::vector<long> numbers;
};

// A failure names the case rather than printing its bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.name;
}

class DispatchTest : public testing::TestWithParam<DispatchCase> {};

} // namespace

TEST_P(DispatchTest, OpensTheRightDialogWithTheRightFields) {
    const DispatchCase& c = GetParam();
    AnimeScript script = TwoEvents();
    ScriptListing listing;
    BuildListing(script, listing);
    const int line = c.record == 0 ? c.line : lineOf(listing, c.record, c.kind);
    ASSERT_GE(line, 0);

    RecordingEntryOperations dialogs;
    EditSelectedLine(script, listing, line, dialogs);
    // Every action of the initial settings stays as it is, whatever its dialog answers.
    EXPECT_EQ(switchesOf(script.records[0]), switchesOf(TwoEvents().records[0]));
    if (std::string(c.operation).empty()) {
        EXPECT_TRUE(dialogs.calls.empty());
        return;
    }
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].operation, c.operation);
    EXPECT_EQ(dialogs.calls[0].numbers, c.numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DispatchTest,
    testing::Values(
        DispatchCase{"title", 0, 0, {}, "", {}}, DispatchCase{"emptyLine", 0, 8, {}, "", {}},
        DispatchCase{"character", 0, 1, {}, "EditImageSet", {3}},
        DispatchCase{"size", 0, 2, {}, "EditImageSize", {40, 24}},
        DispatchCase{"startPosition", 0, 3, {}, "EditStartPoint", {40, 24}},
        DispatchCase{"speed", 0, 4, {}, "EditSpeed", {0, 0, 40, 24, 1, 1}},
        DispatchCase{"acceleration", 0, 5, {}, "EditAcceleration", {0, 0, 40, 24, 0, 0, 1, 1}},
        DispatchCase{"frameTiming", 0, 6, {}, "EditFrameTiming", {100}},
        DispatchCase{"animeSpeed", 0, 7, {}, "EditAnimeSpeed", {1, 100, 3}},
        DispatchCase{"condition", 1, 0, LineKind::Condition, "EditCondition", {}},
        DispatchCase{"moveWithOwnSize", 1, 0, LineKind::Move, "EditStartPoint", {64, 48}},
        DispatchCase{"speedWithOwnSize", 1, 0, LineKind::Speed, "EditSpeed", {0, 0, 64, 48, 1, 1}},
        DispatchCase{
            "speedWithoutOwnSize", 2, 0, LineKind::Speed, "EditSpeed", {-4, 0, 40, 24, 1, 0}},
        DispatchCase{"accelWithOwnSize",
                     1,
                     0,
                     LineKind::Acceleration,
                     "EditAcceleration",
                     {0, 0, 64, 48, 0, 0, 1, 1}},
        DispatchCase{
            "animeSpeedOwnImages", 1, 0, LineKind::AnimeSpeed, "EditAnimeSpeed", {1, 100, 1}},
        DispatchCase{"eventCharacter", 1, 0, LineKind::Character, "EditImageSet", {1}},
        DispatchCase{"eventSize", 1, 0, LineKind::Size, "EditImageSize", {64, 48}},
        DispatchCase{"flag", 1, 0, LineKind::Flag, "EditFlag", {0, 0}},
        DispatchCase{"end", 1, 0, LineKind::End, "EditEndType", {1}},
        DispatchCase{"program", 2, 0, LineKind::Program, "PickAction", {1, 3, 4, 5, 6, 7, 8}},
        DispatchCase{"header", 2, 0, LineKind::Header, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditSelectedLine, SpeedSwitchesAreSetOnlyWhenAccepted) {
    AnimeScript script = TwoEvents();
    ScriptListing listing;
    BuildListing(script, listing);
    const int line = lineOf(listing, 2, LineKind::Speed);
    RecordingEntryOperations dialogs;

    dialogs.axisAnswer = {false, true, false}; // cancelled: flags carry no meaning
    EditSelectedLine(script, listing, line, dialogs);
    EXPECT_TRUE(script.records[2].hasSpeedX);
    EXPECT_FALSE(script.records[2].hasSpeedY);

    dialogs.axisAnswer = {false, true, true};
    EditSelectedLine(script, listing, line, dialogs);
    EXPECT_FALSE(script.records[2].hasSpeedX);
    EXPECT_TRUE(script.records[2].hasSpeedY);
    EXPECT_EQ(script.records[2].speedY, -3);

    // The initial settings keep both speeds whatever the dialog answers.
    EditSelectedLine(script, listing, 4, dialogs);
    EXPECT_TRUE(script.records[0].hasSpeedX && script.records[0].hasSpeedY);
}

namespace {

// The chooser on an event without actions, then the chosen action's dialog ending with OK or
// Cancel: the dialog gets the record's fields, the initial size for its grid and the
// script's frame timing; OK switches on what the dialog says, Cancel changes nothing.
struct ChosenAction {
    const char* name;
    ActionKind kind;
    AxisEditResult axes; // what the speed and acceleration dialogs answer at OK
    const char* operation;
    std::vector<long> numbers;
    std::function<void(EventRecord&)> atOk; // the record after OK, from the record before
};

void PrintTo(const ChosenAction& c, std::ostream* os) {
    *os << c.name;
}

class ChosenActionTest : public testing::TestWithParam<std::tuple<ChosenAction, bool>> {};

TEST_P(ChosenActionTest, FollowOnDialogSetsTheSwitchesAtOkOnly) {
    const auto& [c, ok] = GetParam();
    AnimeScript script = TwoEvents();
    script.frameTiming = 120;
    EventRecord& event = runivo::test::AddEvent(script);
    const EventRecord before = event;
    ScriptListing listing;
    BuildListing(script, listing);

    RecordingEntryOperations dialogs;
    dialogs.picked = c.kind;
    dialogs.answer = ok;
    dialogs.axisAnswer = c.axes;
    dialogs.axisAnswer.accepted = ok;
    EditSelectedLine(script, listing, lineOf(listing, 3, LineKind::Program), dialogs);

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].operation, "PickAction");
    EXPECT_EQ(dialogs.calls[1].operation, c.operation);
    EXPECT_EQ(dialogs.calls[1].numbers, c.numbers);
    EventRecord expected = before;
    if (ok)
        c.atOk(expected);
    EXPECT_EQ(event, expected);
}

const ChosenAction kChosenActions[] = {
    {"move",
     ActionKind::Move,
     {},
     "EditStartPoint",
     {40, 24},
     [](EventRecord& r) {
         r.posX = "w/2-16";
         r.posY = "h-32";
         r.hasMove = true;
     }},
    {"speedOnX",
     ActionKind::Speed,
     {true, false, true},
     "EditSpeed",
     {0, 0, 40, 24, 0, 0},
     [](EventRecord& r) {
         r.speedX = 7;
         r.hasSpeedX = true;
     }},
    {"accelerationOnY",
     ActionKind::Acceleration,
     {false, true, true},
     "EditAcceleration",
     {0, 0, 40, 24, 0, 0, 0, 0},
     [](EventRecord& r) {
         r.accelY = -3;
         r.hasAccelY = true;
     }},
    {"accelerationNoAxis",
     ActionKind::Acceleration,
     {false, false, true},
     "EditAcceleration",
     {0, 0, 40, 24, 0, 0, 0, 0},
     [](EventRecord&) {}},
    {"animeSpeed",
     ActionKind::AnimeSpeed,
     {},
     "EditAnimeSpeed",
     {1, 120, 0},
     [](EventRecord& r) {
         r.animeSpeed = 4;
         r.hasAnimeSpeed = true;
     }},
    {"character",
     ActionKind::Character,
     {},
     "EditImageSet",
     {0},
     [](EventRecord& r) {
         r.images = {"a.gif"};
         r.hasCharacter = true;
     }},
    {"size",
     ActionKind::Size,
     {},
     "EditImageSize",
     {32, 32},
     [](EventRecord& r) {
         r.width = 7;
         r.height = -3;
         r.hasSize = true;
     }},
    {"flag",
     ActionKind::Flag,
     {},
     "EditFlag",
     {FlagOperation::Increment, 0},
     [](EventRecord& r) {
         r.flagOperation = FlagOperation::Set;
         r.flagValue = -3;
         r.hasFlag = true;
     }},
    {"end",
     ActionKind::End,
     {},
     "EditEndType",
     {1},
     [](EventRecord& r) {
         r.endErase = false;
         r.hasEnd = true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Actions, ChosenActionTest,
                         testing::Combine(testing::ValuesIn(kChosenActions), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Ok" : "Cancel");
                         });

} // namespace

TEST(CreateEvent, TenEventsDoNothingAtAll) {
    AnimeScript script;
    ResetScript(script);
    script.eventCount = 10;
    RecordingEntryOperations dialogs;
    EXPECT_FALSE(CreateEvent(script, dialogs));
    EXPECT_EQ(script.eventCount, 10);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST(CreateEvent, ConditionsThenTheChooserOrNothingKept) {
    AnimeScript script = TwoEvents();
    RecordingEntryOperations dialogs;
    ASSERT_TRUE(CreateEvent(script, dialogs));
    EXPECT_EQ(script.eventCount, 3);
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].field, &script.records[3]);
    EXPECT_EQ(dialogs.calls[1].operation, "PickAction");
    EXPECT_EQ(dialogs.calls[1].numbers, (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8}));

    dialogs.calls.clear();
    dialogs.answer = false; // the condition dialog is cancelled
    ASSERT_TRUE(CreateEvent(script, dialogs));
    EXPECT_EQ(script.eventCount, 3);
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(script.records[4], BlankRecord());
}

TEST(DeleteSelectedItem, ByKindOfTheSelectedLine) {
    AnimeScript script = TwoEvents();
    ScriptListing listing;
    BuildListing(script, listing);

    // The y speed line removes both speed lines.
    DeleteSelectedItem(script, listing, lineOf(listing, 1, LineKind::Speed, 1));
    EXPECT_FALSE(script.records[1].hasSpeedX || script.records[1].hasSpeedY);
    EXPECT_EQ(script.records[1].speedX, 0); // the values stay for a later add

    // Condition and program lines delete nothing.
    const EventRecord before = script.records[1];
    DeleteSelectedItem(script, listing, lineOf(listing, 1, LineKind::Condition));
    DeleteSelectedItem(script, listing, lineOf(listing, 1, LineKind::Program));
    EXPECT_EQ(script.records[1], before);

    // A header removes the whole event and the next one moves up.
    const EventRecord second = script.records[2];
    DeleteSelectedItem(script, listing, lineOf(listing, 1, LineKind::Header));
    EXPECT_EQ(script.eventCount, 1);
    EXPECT_EQ(script.records[1], second);
}

// A listing left over from a script that had one event more (its lines tag the record one
// past the last event) edits and deletes nothing: no dialog opens on that record, and the
// script stays as it is.
TEST(EditSelectedLine, ALineOfTheRecordPastTheLastEventDoesNothing) {
    const AnimeScript two = TwoEvents();
    ScriptListing stale;
    BuildListing(two, stale);
    AnimeScript script = two;
    script.eventCount = 1; // record 2 keeps its fields, as a removed event's slot may
    for (const LineKind kind :
         {LineKind::Header, LineKind::Condition, LineKind::Program, LineKind::Speed}) {
        const int line = lineOf(stale, 2, kind);
        ASSERT_GE(line, 0);
        RecordingEntryOperations dialogs;
        EditSelectedLine(script, stale, line, dialogs);
        EXPECT_TRUE(dialogs.calls.empty()) << dialogs.calls.front().operation;
        DeleteSelectedItem(script, stale, line);
        EXPECT_EQ(script.eventCount, 1);
        EXPECT_EQ(script.records[2], two.records[2]);
    }
}

// The table of what each selected line allows, over a listing that holds every kind of
// line; tags the listing never writes leave the buttons alone.
TEST(CommandsOfLine, ByTheSelectedLine) {
    const AnimeScript script = TwoEvents();
    ScriptListing listing;
    BuildListing(script, listing);
    struct Case {
        const char* name;
        std::optional<int> line;
        std::optional<LineCommands> expected;
    };
    const LineCommands edit{"編集", true, false};
    const LineCommands none{"編集", false, false};
    const LineCommands action{"編集", true, true};
    std::vector<Case> cases = {
        {"no selection", std::nullopt, edit},
        {"初期設定", 0, none},
        {"character", 1, edit},
        {"anime speed", 7, edit},
        {"empty line", 8, none},
        {"header", lineOf(listing, 1, LineKind::Header), LineCommands{"編集", false, true}},
        {"condition", lineOf(listing, 1, LineKind::Condition, 2),
         LineCommands{"条件変更", true, false}},
        {"program", lineOf(listing, 1, LineKind::Program), LineCommands{"追加", true, false}},
        {"closing empty line", lineOf(listing, 1, LineKind::Program, 1),
         LineCommands{"追加", true, false}},
        {"past the last line", static_cast<int>(listing.lines.size()), std::nullopt},
    };
    for (int kind = 1; kind <= 8; ++kind)
        cases.push_back({"action", lineOf(listing, 1, static_cast<LineKind>(kind)), action});
    for (const Case& c : cases) {
        ASSERT_TRUE(!c.line || *c.line >= 0) << c.name;
        EXPECT_EQ(CommandsOfLine(listing, c.line), c.expected) << c.name;
    }

    ScriptListing foreign = listing;
    foreign.lineTags[0] = "0,1";  // record 0
    foreign.lineTags[1] = "1,12"; // no such kind
    EXPECT_EQ(CommandsOfLine(foreign, kInitialSettingsLines), std::nullopt);
    EXPECT_EQ(CommandsOfLine(foreign, kInitialSettingsLines + 1), std::nullopt);
}
