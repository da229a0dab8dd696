// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/cp932_codec.h"
#include "model/listing.h"
#include "tests/support/script_fixtures.h"

#include <functional>
#include <gtest/gtest.h>

using namespace runivo;
using runivo::test::NewScript;

namespace {

// Listing lines are code page 932 bytes, so expected text written as UTF-8 has to be converted
// before comparing. Lengths and columns in these tests count those bytes: a kana or kanji takes
// two, an ASCII character one.
std::string sj(const char* utf8) {
    return ToCp932(QString::fromUtf8(utf8));
}

std::vector<std::string> sjLines(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* line : utf8)
        out.push_back(sj(line));
    return out;
}

// Lines from the tenth on, each "record,kind<TAB>text", as `runivo-tool listing --tags`
// shows them.
std::vector<std::string> taggedEventLines(const ScriptListing& listing) {
    std::vector<std::string> out;
    for (std::size_t k = kInitialSettingsLines; k < listing.lines.size(); ++k) {
        // targets runs parallel to lines: entry k says which record and kind line k stands for, so
        // both are read with the same index.
        const LineTarget& t = listing.targets[k];
        out.push_back(std::to_string(t.record) + "," + std::to_string(static_cast<int>(t.kind)) +
                      "\t" + listing.lines[k]);
    }
    return out;
}

// Starts from a blank record, so the rows after the given ones stay unused. The result is a whole
// new record: assigning it to an event discards fields set earlier, which is why callers do it
// first and set run count, combinator and flags afterwards. Pass no more rows than a record has;
// the index is not checked here.
EventRecord withConditions(std::initializer_list<Condition> rows) {
    EventRecord r = BlankRecord();
    std::size_t i = 0;
    for (const Condition& c : rows)
        r.conditions[i++] = c;
    return r;
}

// Takes the parts in the order a condition is read aloud. The codes are seen in the expected
// lines: row(0, "100", 0) is "x coordinate, 100, or more", while comparison 1 reads "or less", 2
// "equal to" and 3 "not equal to".
Condition row(std::uint8_t variable, const char* value, std::uint8_t comparison) {
    return Condition{variable, ShortText<10>{value}, comparison};
}

// An in-memory view that applies each change to items and also logs it, so a test can check both
// the final content and the exact calls that led there. Indexes in the log are those at the time
// of the call: removing three neighbours from the front logs the same index three times, as later
// items move down.
class RecordingView : public ListingView {
  public:
    std::vector<std::string> items;
    std::vector<std::string> log; // "remove 3", "append <text>"

    int count() const override { return static_cast<int>(items.size()); }
    // The returned view points into items, so it holds only until the next removal or append. An
    // index outside the list throws, which fails the test.
    std::string_view item(int index) const override { return items.at(index); }
    void removeAt(int index) override {
        log.push_back("remove " + std::to_string(index));
        items.erase(items.begin() + index);
    }
    void append(std::string_view line) override {
        log.push_back("append " + std::string(line));
        // Copies the characters, so the recorded items stay as they are when the listing's buffers
        // are rebuilt later.
        items.emplace_back(line);
    }
};

} // namespace

TEST(BuildListing, NewScriptShowsTheNineInitialSettingsLines) {
    ScriptListing listing;
    BuildListing(NewScript({}), listing);
    EXPECT_EQ(listing.lines, sjLines({
                                 "初期設定",
                                 "    キャラクタ         : 未定",
                                 "    サイズ             : 32, 32",
                                 "    開始位置           : (0, 0)",
                                 "    初期速度           : 0, 0",
                                 "    初期加速度         : 0, 0",
                                 "    フレームタイミング : 100",
                                 "    アニメスピード     : 1",
                                 "",
                             }));
    // What each of them stands for: record 0's lines of the kind each shows.
    const std::vector<LineTarget> targets{
        {LineKind::SettingsFrame, 0, 0}, {LineKind::Character, 0, 0},
        {LineKind::Size, 0, 0},          {LineKind::Move, 0, 0},
        {LineKind::Speed, 0, 0},         {LineKind::Acceleration, 0, 0},
        {LineKind::FrameTiming, 0, 0},   {LineKind::AnimeSpeed, 0, 0},
        {LineKind::SettingsFrame, 0, 1}};
    EXPECT_EQ(listing.targets, targets);
}

TEST(BuildListing, EventWithConditionsAndEveryAction) {
    AnimeScript script = NewScript({});
    script.eventCount = 2;
    EventRecord& e = script.records[2];
    // Replaces the whole record, so it has to come before the assignments below. The rows are
    // deliberately not in code order: the listing must keep the order of the rows.
    e = withConditions({row(0, "100", 0), row(5, "5000", 3), row(4, "-3", 2), row(6, "w/2", 1)});
    e.combinator = "&&";
    e.runCount = 3;
    e.posX = "w-32";
    e.posY = "h/2";
    e.speedX = -4;
    e.speedY = 7;
    e.accelX = 1;
    e.accelY = -1;
    e.animeSpeed = 200;
    e.images = {"a.gif", "b.gif"};
    e.width = 300;
    e.height = -1;
    e.flagOperation = FlagOperation::Set;
    e.flagValue = -5;
    e.endErase = false;
    e.hasMove = e.hasSpeedX = e.hasSpeedY = e.hasAccelX = e.hasAccelY = true;
    e.hasAnimeSpeed = e.hasCharacter = e.hasSize = e.hasFlag = e.hasEnd = true;

    ScriptListing listing;
    BuildListing(script, listing);
    const auto lines = taggedEventLines(listing);
    // Event 1 is blank and takes five lines: header, run count, conditions heading, program
    // heading and closing empty line. Skipping them leaves event 2's lines.
    const std::vector<std::string> event2(lines.begin() + 5, lines.end());
    EXPECT_EQ(event2, sjLines({
                          "2,10\t[イベント2]",
                          "2,0\t    3回だけ実行",
                          "2,0\t    実行条件",
                          "2,0\t        キャラクタのx座標が 100 以上",
                          "2,0\t        1～10000までの乱数が 5000 と等しくない",
                          "2,0\t        フレーム数が -3 と等しい",
                          "2,0\t        フラグ変数が w/2 以下",
                          "2,0\t        全ての条件が揃ったときに実行",
                          "2,9\t    プログラム",
                          "2,1\t        場所移動           : (w-32, h/2)",
                          "2,2\t        x速度変更          : -4",
                          "2,2\t        y速度変更          : 7",
                          "2,3\t        x加速度変更        : 1",
                          "2,3\t        y加速度変更        : -1",
                          "2,4\t        アニメスピード変更 : 200",
                          "2,5\t        キャラクタ変更     : a.gif, b.gif",
                          "2,6\t        サイズ変更         : 300, -1",
                          "2,7\t        フラグ変更         : -5",
                          "2,8\t        キャラクタを消去しないで終了",
                          "2,9\t",
                      }));

    // Every "label : value" line has its colon at byte 23 (settings) or 27 (actions).
    for (const std::string& line : listing.lines) {
        // The column holds in bytes: a settings line has 4 spaces, 10 bytes of キャラクタ and 9 of
        // padding, so its colon is at 23; an action line has 8 spaces, 8 bytes of 場所移動 and 11 of
        // padding, so 27. The search can't hit half a character, as the second byte of a code page
        // 932 pair is 0x40 or above.
        const std::size_t colon = line.find(": ");
        // Headings, conditions and empty lines have no label and are passed over.
        if (colon != std::string::npos) {
            EXPECT_TRUE(colon == 23 || colon == 27) << colon;
        }
    }
}

// One event's setup and its whole block of lines. setup receives a blank record and may replace it
// entirely through its reference.
struct EventCase {
    const char* name;
    std::function<void(EventRecord&)> setup;
    std::vector<const char*> expected; // the event's tagged lines, as UTF-8
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// struct's raw bytes. It must stay in the same namespace as EventCase to be found.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class EventBlock : public testing::TestWithParam<EventCase> {};

TEST_P(EventBlock, ShowsExactlyTheseLines) {
    AnimeScript script = NewScript({});
    script.eventCount = 1;
    script.records[1] = BlankRecord();
    GetParam().setup(script.records[1]);
    ScriptListing listing;
    BuildListing(script, listing);
    std::vector<std::string> expected;
    for (const char* line : GetParam().expected)
        expected.push_back(sj(line));
    // Compares the whole block, so an extra line, a missing one or a wrong tag fails as well as
    // wrong text.
    EXPECT_EQ(taggedEventLines(listing), expected);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Listing, EventBlock,
    testing::Values(EventCase{"NoConditionsNoActions",
                              [](EventRecord&) {},
                              {"1,10\t[イベント1]", "1,0\t    1回だけ実行", "1,0\t    実行条件",
                               "1,9\t    プログラム", "1,9\t"}},
                    EventCase{"OneConditionHasNoCombinatorLine",
                              [](EventRecord& r) {
                                  // A run count of 0 reads as "any number of times", and a single
                                  // condition gets no line saying how conditions combine.
                                  r = withConditions({row(1, "5", 1)});
                                  r.runCount = 0;
                                  r.hasSpeedY = true;
                                  r.speedY = 12;
                              },
                              {"1,10\t[イベント1]", "1,0\t    何回でも実行", "1,0\t    実行条件",
                               "1,0\t        キャラクタのy座標が 5 以下", "1,9\t    プログラム",
                               "1,2\t        y速度変更          : 12", "1,9\t"}},
                    EventCase{"AnyOfTwoConditionsStopsAtTheFirstUnusedRow",
                              [](EventRecord& r) {
                                  // Variable 7 marks a row as unused and ends the list. The fourth
                                  // row has a valid code, yet it is not shown because it comes
                                  // after that one.
                                  r = withConditions({row(2, "1", 0), row(3, "2", 2),
                                                      row(7, "9", 0), row(0, "ignored", 0)});
                                  r.combinator = "||";
                                  r.runCount = 255;
                                  r.hasEnd = true;
                              },
                              {"1,10\t[イベント1]", "1,0\t    255回だけ実行", "1,0\t    実行条件",
                               "1,0\t        キャラクタのx速度が 1 以上",
                               "1,0\t        キャラクタのy速度が 2 と等しい",
                               "1,0\t        一つでも条件が揃った時に実行", "1,9\t    プログラム",
                               "1,8\t        キャラクタを消去して終了", "1,9\t"}},
                    EventCase{"UnknownCodesAddNoLabelOrSuffix",
                              [](EventRecord& r) {
                                  // Neither variable 9 nor comparison 4 has a text, but the row
                                  // still counts as used: its line is the indentation and the bare
                                  // value. The character change has no images set and so reads 未定.
                                  r = withConditions({row(9, "x", 4)});
                                  r.hasFlag = true;
                                  r.flagOperation = FlagOperation::Decrement;
                                  r.hasCharacter = true;
                              },
                              {"1,10\t[イベント1]", "1,0\t    1回だけ実行", "1,0\t    実行条件",
                               "1,0\t        x", "1,9\t    プログラム",
                               "1,5\t        キャラクタ変更     : 未定",
                               "1,7\t        フラグ変更         : 1減らす", "1,9\t"}},
                    EventCase{"FlagIncrement",
                              [](EventRecord& r) { r.hasFlag = true; },
                              {"1,10\t[イベント1]", "1,0\t    1回だけ実行", "1,0\t    実行条件",
                               "1,9\t    プログラム", "1,7\t        フラグ変更         : 1増やす",
                               "1,9\t"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildListing, LongLinesAreCutAtAWholeCharacterWithin255Bytes) {
    AnimeScript script = NewScript({});
    // The character line starts with 25 bytes; this name puts a two-byte character on
    // bytes 254 and 255, one past what fits.
    const std::string name = std::string(229, 'a') + sj("あ") + "tail";
    script.records[0].images = {name};
    ScriptListing listing;
    BuildListing(script, listing);
    // 25 + 229 = 254 bytes. The two-byte character would make 256, so it is dropped whole, and
    // "tail" goes with it although one more byte would fit: the text is cut there, not filled up.
    EXPECT_EQ(listing.lines[1], sj("    キャラクタ         : ") + std::string(229, 'a'));

    // 250 + 2 for the separator + 2 for あ = 254 bytes; い would need 256, so the list ends after あ.
    const ImageList names = {std::string(250, 'b'), sj("あいう")};
    EXPECT_EQ(ImageListText(names), std::string(250, 'b') + ", " + sj("あ"));
    EXPECT_EQ(ImageListText({"a.gif", "b.gif", "c.gif"}), "a.gif, b.gif, c.gif");
}

TEST(BuildListing, ReusesItsBuffersAndDropsLinesOfRemovedEvents) {
    AnimeScript script = NewScript({});
    script.eventCount = 3;
    ScriptListing listing;
    BuildListing(script, listing);
    ASSERT_EQ(listing.lines.size(), 9u + 3 * 5);
    script.eventCount = 1;
    // The same listing is filled again without being cleared by the caller: 24 lines must shrink
    // to 14, and the targets with them, or stale lines of events 2 and 3 would remain.
    BuildListing(script, listing);
    EXPECT_EQ(listing.lines.size(), 9u + 5);
    const std::vector<LineTarget> event1{{LineKind::Header, 1, 0},
                                         {LineKind::Condition, 1, 0},
                                         {LineKind::Condition, 1, 1},
                                         {LineKind::Program, 1, 0},
                                         {LineKind::Program, 1, 1}};
    ASSERT_EQ(listing.targets.size(), listing.lines.size());
    EXPECT_EQ(std::vector<LineTarget>(listing.targets.begin() + kInitialSettingsLines,
                                      listing.targets.end()),
              event1);
}

TEST(BuildListing, ACountAboveTenShowsTenEvents) {
    AnimeScript script = NewScript({});
    script.eventCount = 200;
    ScriptListing listing;
    BuildListing(script, listing);
    EXPECT_EQ(listing.lines.size(), 9u + 10 * 5);
    // The last line is the closing empty line of record 10, so the count is limited before any
    // record past the tenth is reached.
    EXPECT_EQ(listing.targets.back(), (LineTarget{LineKind::Program, 10, 1}));
}

TEST(ConditionText, GivesOneLinePerRowInUse) {
    // Two rows are in use, yet the result holds just their lines, without the headings, run count
    // or combinator line that the full listing adds.
    const EventRecord r = withConditions({row(0, "100", 0), row(6, "3", 2)});
    EXPECT_EQ(ConditionText(r),
              sjLines({"        キャラクタのx座標が 100 以上", "        フラグ変数が 3 と等しい"}));
    EXPECT_TRUE(ConditionText(BlankRecord()).empty());
}

// operations is the exact log expected from turning before into after, in order.
struct RefreshCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<std::string> operations;
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.name;
}

class Refresh : public testing::TestWithParam<RefreshCase> {};

// Checks the calls as well as the outcome, since clearing and refilling the view would give the
// same items but touch lines that had not changed.
TEST_P(Refresh, TouchesNothingBeforeTheFirstDifference) {
    RecordingView view;
    view.items = GetParam().before;
    RefreshView(view, GetParam().after);
    EXPECT_EQ(view.items, GetParam().after);
    EXPECT_EQ(view.log, GetParam().operations);
}

// In DiffersInTheMiddle everything from index 1 on is removed and appended again, even "c", which
// is the same at index 2 in both lists. When the new lines are merely a shorter start of the old
// ones, removal goes from the last item backwards instead.
INSTANTIATE_TEST_SUITE_P(
    Listing, Refresh,
    testing::Values(RefreshCase{"Unchanged", {"a", "b"}, {"a", "b"}, {}},
                    RefreshCase{"Grows", {"a"}, {"a", "b", "c"}, {"append b", "append c"}},
                    RefreshCase{
                        "ShrinksFromTheEnd", {"a", "b", "c"}, {"a"}, {"remove 2", "remove 1"}},
                    RefreshCase{"DiffersInTheMiddle",
                                {"a", "b", "c", "d"},
                                {"a", "B", "c"},
                                {"remove 1", "remove 1", "remove 1", "append B", "append c"}},
                    RefreshCase{"FromEmpty", {}, {"a"}, {"append a"}},
                    RefreshCase{"ToEmpty", {"a"}, {}, {"remove 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RebuildListing, EditingACondititionRewritesOnlyFromThatLineOn) {
    AnimeScript script = NewScript({});
    script.eventCount = 2;
    for (int i = 1; i <= 2; ++i)
        script.records[i] = withConditions({row(0, "1", 0), row(1, "2", 0)});
    ScriptListing listing;
    RecordingView view;
    RebuildListing(script, listing, view, {});
    const std::vector<std::string> before = view.items;
    // Drops the appends of the first fill, so the log holds only what the edit below causes.
    view.log.clear();

    script.records[2].conditions[0].value = "99";
    RebuildListing(script, listing, view, {});

    // Event 1 has 8 lines; event 2's first condition line is item 9 + 8 + 3.
    const int first = 9 + 8 + 3;
    // Stops the test here if nothing was logged, because front() on an empty vector is undefined.
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log.front(), "remove " + std::to_string(first));
    for (int k = 0; k < first; ++k)
        EXPECT_EQ(view.items[k], before[k]);
    EXPECT_EQ(view.items, listing.lines);

    bool refreshed = false;
    // The callback must run even though the lines are the same as before and the view is left
    // alone.
    RebuildListing(script, listing, view, [&] { refreshed = true; });
    EXPECT_TRUE(refreshed);
    // The log still holds the edit's calls: of 9 + 8 + 8 = 25 items, the five from 20 on were
    // removed and five appended, ten in all. A larger number would mean the second rebuild changed
    // the view.
    EXPECT_EQ(view.log.size(), 2u + 8u) << "an unchanged rebuild must not touch the view";
}

// Which of its record's lines of a kind each line is: the y speed is the second speed line,
// the closing empty line the second program line.
TEST(LineTarget, CountsTheRecordsLinesOfEachKind) {
    AnimeScript script = NewScript({});
    script.eventCount = 2;
    script.records[1] = withConditions({row(0, "1", 0), row(1, "2", 0)});
    script.records[1].hasSpeedX = script.records[1].hasSpeedY = script.records[1].hasEnd = true;
    script.records[2].hasMove = true;
    ScriptListing listing;
    BuildListing(script, listing);
    // The third number restarts at 0 for each kind and each record. Condition lines count the run
    // count and heading too: record 1 has those, two rows and the combinator line, 0 to 4, while
    // record 2 has no rows and stops at 1.
    const std::vector<LineTarget> events{
        {LineKind::Header, 1, 0},    {LineKind::Condition, 1, 0}, {LineKind::Condition, 1, 1},
        {LineKind::Condition, 1, 2}, {LineKind::Condition, 1, 3}, {LineKind::Condition, 1, 4},
        {LineKind::Program, 1, 0},   {LineKind::Speed, 1, 0},     {LineKind::Speed, 1, 1},
        {LineKind::End, 1, 0},       {LineKind::Program, 1, 1},   {LineKind::Header, 2, 0},
        {LineKind::Condition, 2, 0}, {LineKind::Condition, 2, 1}, {LineKind::Program, 2, 0},
        {LineKind::Move, 2, 0},      {LineKind::Program, 2, 1}};
    EXPECT_EQ(std::vector<LineTarget>(listing.targets.begin() + kInitialSettingsLines,
                                      listing.targets.end()),
              events);
}

// A new script has nine lines, so 0 to 8 are valid and 9 is the first index past the end. No line
// at all, a negative one and one far beyond give no target either.
TEST(LineTarget, OfLineOnlyWithinTheListing) {
    ScriptListing listing;
    BuildListing(NewScript({}), listing);
    EXPECT_EQ(TargetOfLine(listing, 6), (LineTarget{LineKind::FrameTiming, 0, 0}));
    EXPECT_EQ(TargetOfLine(listing, 8), (LineTarget{LineKind::SettingsFrame, 0, 1}));
    for (const std::optional<int> outside :
         {std::optional<int>(), std::optional(-1), std::optional(9), std::optional(1000)})
        EXPECT_EQ(TargetOfLine(listing, outside), std::nullopt);
}
