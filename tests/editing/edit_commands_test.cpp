// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/edit_commands.h"
#include "tests/support/recording_entry_operations.h"
#include "tests/support/script_fixtures.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

using namespace runivo;
using runivo::test::RecordingEntryOperations;
using runivo::test::TwoEvents;

namespace {

int lineOf(const ScriptListing& listing, int record, LineKind kind, int nth = 0) {
    const auto& targets = listing.targets;
    const auto at = std::find(targets.begin(), targets.end(), LineTarget{kind, record, nth});
    return at == targets.end() ? -1 : static_cast<int>(at - targets.begin());
}

// The content after a command: the step's, or the one it started from when it made none.
ScriptContent After(const ScriptContent& before, const std::optional<EditStep>& step) {
    return step ? step->content : before;
}

// The edit command on listing line `line` of `script`, as the main window calls it.
std::optional<EditStep> EditListingLine(const ScriptContent& script, int line,
                                        RecordingEntryOperations& dialogs) {
    ScriptListing listing;
    BuildListing(script, listing);
    return EditSelectedLine(script, TargetOfLine(listing, line), dialogs);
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
    const ScriptContent after = After(script, EditListingLine(script, line, dialogs));
    // Every action of the initial settings stays as it is, whatever its dialog answers.
    EXPECT_EQ(switchesOf(after.records[0]), switchesOf(TwoEvents().records[0]));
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
    const AnimeScript script = TwoEvents();
    ScriptListing listing;
    BuildListing(script, listing);
    const int line = lineOf(listing, 2, LineKind::Speed);
    RecordingEntryOperations dialogs;

    dialogs.axisAnswer = {false, true, false}; // cancelled: flags carry no meaning
    EXPECT_EQ(EditListingLine(script, line, dialogs), std::nullopt);

    dialogs.axisAnswer = {false, true, true};
    const ScriptContent after = After(script, EditListingLine(script, line, dialogs));
    EXPECT_FALSE(after.records[2].hasSpeedX);
    EXPECT_TRUE(after.records[2].hasSpeedY);
    EXPECT_EQ(after.records[2].speedY, -3);

    // The initial settings keep both speeds whatever the dialog answers.
    const ScriptContent initial = After(script, EditListingLine(script, 4, dialogs));
    EXPECT_TRUE(initial.records[0].hasSpeedX && initial.records[0].hasSpeedY);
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
    const EventRecord before = runivo::test::AddEvent(script);
    ScriptListing listing;
    BuildListing(script, listing);

    RecordingEntryOperations dialogs;
    dialogs.picked = c.kind;
    dialogs.answer = ok;
    dialogs.axisAnswer = c.axes;
    dialogs.axisAnswer.accepted = ok;
    const ScriptContent after =
        After(script, EditListingLine(script, lineOf(listing, 3, LineKind::Program), dialogs));

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].operation, "PickAction");
    EXPECT_EQ(dialogs.calls[1].operation, c.operation);
    EXPECT_EQ(dialogs.calls[1].numbers, c.numbers);
    EventRecord expected = before;
    if (ok)
        c.atOk(expected);
    EXPECT_EQ(after.records[3], expected);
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
    EXPECT_EQ(CreateEvent(script, dialogs), std::nullopt);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST(CreateEvent, ConditionsThenTheChooserOrNothingKept) {
    const AnimeScript script = TwoEvents();
    RecordingEntryOperations dialogs;
    const std::optional<EditStep> step = CreateEvent(script, dialogs);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->content.eventCount, 3);
    EXPECT_EQ(step->content.records[3].conditions[0].value, PositionText("300"));
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].operation, "EditCondition");
    EXPECT_EQ(dialogs.calls[1].operation, "PickAction");
    EXPECT_EQ(dialogs.calls[1].numbers, (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8}));

    dialogs.calls.clear();
    dialogs.answer = false; // the condition dialog is cancelled
    EXPECT_EQ(CreateEvent(script, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.calls.size(), 1u);
}

TEST(DeleteSelectedItem, ByKindOfTheSelectedLine) {
    const AnimeScript script = TwoEvents();
    ScriptListing listing;
    BuildListing(script, listing);
    const auto deleteLine = [&](int line) {
        return After(script, DeleteSelectedItem(script, TargetOfLine(listing, line)));
    };

    // The y speed line removes both speed lines.
    const ScriptContent noSpeed = deleteLine(lineOf(listing, 1, LineKind::Speed, 1));
    EXPECT_FALSE(noSpeed.records[1].hasSpeedX || noSpeed.records[1].hasSpeedY);
    EXPECT_EQ(noSpeed.records[1].speedX, 0); // the values stay for a later add

    // Condition and program lines, the initial settings and no line delete nothing.
    for (int line :
         {lineOf(listing, 1, LineKind::Condition), lineOf(listing, 1, LineKind::Program), 1, 8})
        EXPECT_EQ(DeleteSelectedItem(script, TargetOfLine(listing, line)), std::nullopt) << line;
    EXPECT_EQ(DeleteSelectedItem(script, std::nullopt), std::nullopt);

    // A header removes the whole event and the next one moves up.
    const ScriptContent oneEvent = deleteLine(lineOf(listing, 1, LineKind::Header));
    EXPECT_EQ(oneEvent.eventCount, 1);
    EXPECT_EQ(oneEvent.records[1], script.records[2]);
}

// A target left from a listing of more events than the script now has acts on nothing.
TEST(EditSelectedLine, TargetOfAnEventNotInUseActsOnNothing) {
    const AnimeScript script = TwoEvents();
    RecordingEntryOperations dialogs;
    for (LineKind kind : {LineKind::Condition, LineKind::Move, LineKind::Header}) {
        const LineTarget third{kind, 3, 0};
        EXPECT_EQ(EditSelectedLine(script, third, dialogs), std::nullopt);
        EXPECT_EQ(DeleteSelectedItem(script, third), std::nullopt);
    }
    EXPECT_TRUE(dialogs.calls.empty());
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
        EXPECT_EQ(EditSelectedLine(script, TargetOfLine(stale, line), dialogs), std::nullopt);
        EXPECT_TRUE(dialogs.calls.empty()) << dialogs.calls.front().operation;
        EXPECT_EQ(DeleteSelectedItem(script, TargetOfLine(stale, line)), std::nullopt);
    }
}

// The table of what each selected line allows, over a listing that holds every kind of
// line; targets the listing never writes leave the buttons alone.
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
    // Every line the listing writes has its role.
    for (int line = 0; line < static_cast<int>(listing.lines.size()); ++line)
        EXPECT_TRUE(CommandsOfLine(listing, line)) << line;

    // A kind no listing writes on its record leaves the buttons alone.
    ScriptListing foreign = listing;
    foreign.targets[kInitialSettingsLines] = {LineKind::Header, 0, 0};
    foreign.targets[kInitialSettingsLines + 1] = {LineKind::FrameTiming, 1, 0};
    EXPECT_EQ(CommandsOfLine(foreign, kInitialSettingsLines), std::nullopt);
    EXPECT_EQ(CommandsOfLine(foreign, kInitialSettingsLines + 1), std::nullopt);
}
