// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing.h"

#include "cp932.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace runivo {

namespace {

// Code page 932 bytes of the listing's fixed texts; the comment gives each in plain text.
constexpr std::string_view kInitialSettings = "\x8F\x89\x8A\xFA\x90\xDD\x92\xE8"; // 初期設定
constexpr std::string_view kUndecided = "\x96\xA2\x92\xE8";                       // 未定

constexpr std::string_view kCharacterLabel = "\x83L\x83\x83\x83\x89\x83N\x83^"; // キャラクタ
// The literal is split before the C because a hex escape takes in every hex digit that follows:
// \x83C would be read as one number too large for a char. The splits before A and C in the texts
// below are there for the same reason.
constexpr std::string_view kSizeLabel = "\x83T\x83"
                                        "C\x83Y"; // サイズ
constexpr std::string_view kStartLabel = "\x8A"
                                         "J\x8En\x88\xCA\x92u";                  // 開始位置
constexpr std::string_view kInitialSpeedLabel = "\x8F\x89\x8A\xFA\x91\xAC\x93x"; // 初期速度
constexpr std::string_view kInitialAccelLabel =
    "\x8F\x89\x8A\xFA\x89\xC1\x91\xAC\x93x"; // 初期加速度
constexpr std::string_view kFrameTimingLabel = "\x83t\x83\x8C\x81[\x83\x80\x83^\x83"
                                               "C\x83~\x83\x93\x83O"; // フレームタイミング
constexpr std::string_view kAnimeSpeedLabel =
    "\x83"
    "A\x83j\x83\x81\x83X\x83s\x81[\x83h"; // アニメスピード

// The bracket stays open here; WriteEvent appends the event's number and the closing bracket.
constexpr std::string_view kEventHeadOpen = "[\x83"
                                            "C\x83x\x83\x93\x83g";              // [イベント
constexpr std::string_view kRunTimes = "\x89\xF1\x82\xBE\x82\xAF\x8E\xC0\x8Ds"; // 回だけ実行
constexpr std::string_view kRunAlways =
    "\x89\xBD\x89\xF1\x82\xC5\x82\xE0\x8E\xC0\x8Ds";                      // 何回でも実行
constexpr std::string_view kConditions = "\x8E\xC0\x8Ds\x8F\xF0\x8C\x8F"; // 実行条件
constexpr std::string_view kAllConditions =
    "\x91S\x82\xC4\x82\xCC\x8F\xF0\x8C\x8F\x82\xAA\x91\xB5\x82\xC1\x82\xBD\x82\xC6\x82"
    "\xAB\x82\xC9\x8E\xC0\x8Ds"; // 全ての条件が揃ったときに実行
constexpr std::string_view kAnyCondition =
    "\x88\xEA\x82\xC2\x82\xC5\x82\xE0\x8F\xF0\x8C\x8F\x82\xAA\x91\xB5\x82\xC1\x82\xBD"
    "\x8E\x9E\x82\xC9\x8E\xC0\x8Ds"; // 一つでも条件が揃った時に実行
constexpr std::string_view kProgram = "\x83v\x83\x8D\x83O\x83\x89\x83\x80"; // プログラム

constexpr std::string_view kMoveLabel = "\x8F\xEA\x8F\x8A\x88\xDA\x93\xAE";      // 場所移動
constexpr std::string_view kSpeedXLabel = "x\x91\xAC\x93x\x95\xCF\x8DX";         // x速度変更
constexpr std::string_view kSpeedYLabel = "y\x91\xAC\x93x\x95\xCF\x8DX";         // y速度変更
constexpr std::string_view kAccelXLabel = "x\x89\xC1\x91\xAC\x93x\x95\xCF\x8DX"; // x加速度変更
constexpr std::string_view kAccelYLabel = "y\x89\xC1\x91\xAC\x93x\x95\xCF\x8DX"; // y加速度変更
constexpr std::string_view kAnimeSpeedChangeLabel = "\x83"
                                                    "A\x83j\x83\x81\x83X\x83s\x81[\x83h\x95\xCF"
                                                    "\x8DX"; // アニメスピード変更
constexpr std::string_view kCharacterChangeLabel =
    "\x83L\x83\x83\x83\x89\x83N\x83^\x95\xCF\x8DX"; // キャラクタ変更
constexpr std::string_view kSizeChangeLabel = "\x83T\x83"
                                              "C\x83Y\x95\xCF\x8DX";             // サイズ変更
constexpr std::string_view kFlagChangeLabel = "\x83t\x83\x89\x83O\x95\xCF\x8DX"; // フラグ変更
constexpr std::string_view kFlagIncrement = "1\x91\x9D\x82\xE2\x82\xB7";         // 1増やす
constexpr std::string_view kFlagDecrement = "1\x8C\xB8\x82\xE7\x82\xB7";         // 1減らす
constexpr std::string_view kEndErase =
    "\x83L\x83\x83\x83\x89\x83N\x83^\x82\xF0\x8F\xC1"
    "\x8B\x8E\x82\xB5\x82\xC4\x8FI\x97\xB9"; // キャラクタを消去して終了
constexpr std::string_view kEndKeep =
    "\x83L\x83\x83\x83\x89\x83N\x83^\x82\xF0\x8F\xC1\x8B\x8E\x82\xB5\x82\xC8\x82\xA2\x82"
    "\xC5\x8FI\x97\xB9"; // キャラクタを消去しないで終了

// Indexed by ConditionVariable code; each ends with one space.
constexpr std::string_view kVariableLabels[] = {
    "\x83L\x83\x83\x83\x89\x83N\x83^\x82\xCCx\x8D\xC0\x95W\x82\xAA ", // キャラクタのx座標が
    "\x83L\x83\x83\x83\x89\x83N\x83^\x82\xCCy\x8D\xC0\x95W\x82\xAA ", // キャラクタのy座標が
    "\x83L\x83\x83\x83\x89\x83N\x83^\x82\xCCx\x91\xAC\x93x\x82\xAA ", // キャラクタのx速度が
    "\x83L\x83\x83\x83\x89\x83N\x83^\x82\xCCy\x91\xAC\x93x\x82\xAA ", // キャラクタのy速度が
    "\x83t\x83\x8C\x81[\x83\x80\x90\x94\x82\xAA ",                    // フレーム数が
    "1\x81`10000\x82\xDC\x82\xC5\x82\xCC\x97\x90\x90\x94\x82\xAA ",   // 1～10000までの乱数が
    "\x83t\x83\x89\x83O\x95\xCF\x90\x94\x82\xAA ",                    // フラグ変数が
};

// Indexed by Comparison code; each begins with one space.
constexpr std::string_view kComparisonSuffixes[] = {
    " \x88\xC8\x8F\xE3",                                 // 以上
    " \x88\xC8\x89\xBA",                                 // 以下
    " \x82\xC6\x93\x99\x82\xB5\x82\xA2",                 // と等しい
    " \x82\xC6\x93\x99\x82\xB5\x82\xAD\x82\xC8\x82\xA2", // と等しくない
};

constexpr std::string_view kSettingIndent = "    ";
constexpr std::string_view kActionIndent = "        ";

// Sets the texts but not labelField, which keeps the value ListingWords gives it. The two loops
// run over the sizes of the arrays in ListingWords, so the label tables above need an entry for
// each element there.
ListingWords MakeJapaneseWords() {
    ListingWords w;
    w.initialSettings = kInitialSettings;
    w.undecided = kUndecided;
    w.character = kCharacterLabel;
    w.size = kSizeLabel;
    w.start = kStartLabel;
    w.initialSpeed = kInitialSpeedLabel;
    w.initialAcceleration = kInitialAccelLabel;
    w.frameTiming = kFrameTimingLabel;
    w.animeSpeed = kAnimeSpeedLabel;
    w.eventHead = kEventHeadOpen;
    // The pair is the text before and after the number. Japanese puts all of it after, so a count
    // of 3 reads "3回だけ実行".
    w.runTimes = {"", std::string(kRunTimes)};
    w.runAlways = kRunAlways;
    w.conditions = kConditions;
    w.allConditions = kAllConditions;
    w.anyCondition = kAnyCondition;
    w.program = kProgram;
    w.move = kMoveLabel;
    w.speedX = kSpeedXLabel;
    w.speedY = kSpeedYLabel;
    w.accelerationX = kAccelXLabel;
    w.accelerationY = kAccelYLabel;
    w.animeSpeedChange = kAnimeSpeedChangeLabel;
    w.characterChange = kCharacterChangeLabel;
    w.sizeChange = kSizeChangeLabel;
    w.flagChange = kFlagChangeLabel;
    w.flagIncrement = kFlagIncrement;
    w.flagDecrement = kFlagDecrement;
    w.endErase = kEndErase;
    w.endKeep = kEndKeep;
    for (std::size_t v = 0; v < w.variables.size(); ++v)
        w.variables[v] = kVariableLabels[v];
    // The comparison also follows its value in Japanese, which leaves the first half of the pair
    // empty.
    for (std::size_t c = 0; c < w.comparisons.size(); ++c)
        w.comparisons[c] = {"", std::string(kComparisonSuffixes[c])};
    return w;
}

// to_chars writes no terminating zero, so the length comes from result.ptr. 24 characters hold any
// 64-bit value with its sign, which takes at most 20.
void AppendNumber(std::string& out, long value) {
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, result.ptr);
}

// indent, label padded to its field, ": " — so that every colon lines up.
void AppendLabel(std::string& out, std::string_view indent, std::string_view label,
                 std::size_t field) {
    out.append(indent);
    out.append(label);
    // The width is counted in bytes, so a double-byte character fills two places. A label longer
    // than the field is kept whole, and the test keeps the unsigned subtraction from wrapping
    // around.
    if (label.size() < field)
        out.append(field - label.size(), ' ');
    out.append(": ");
}

void AppendPair(std::string& out, long a, long b) {
    AppendNumber(out, a);
    out.append(", ");
    AppendNumber(out, b);
}

// The coordinates are written as the texts the record holds, not as numbers: they may be
// expressions such as "x+10".
void AppendPosition(std::string& out, const EventRecord& r) {
    out.push_back('(');
    out.append(r.posX.view());
    out.append(", ");
    out.append(r.posY.view());
    out.push_back(')');
}

void AppendImageList(std::string& out, const ImageList& images, std::string_view undecided) {
    if (images.empty()) {
        out.append(undecided);
        return;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i > 0)
            out.append(", ");
        out.append(images[i]);
        // The test is on the whole of out, including an indent and label already in it. The loop
        // stops only after the limit is passed, so the text can still be too long here, and the
        // caller must cut it at a character boundary.
        if (out.size() > kMaxLineBytes)
            break; // the rest would be cut anyway
    }
}

// Appends lines and their targets into buffers that keep their capacity from one rebuild
// to the next.
class ListingWriter {
  public:
    // Only a reference is kept, so the listing must outlive the writer. Its lines and targets must
    // be equally long on entry, because line() checks the size of lines alone before it writes to
    // both.
    explicit ListingWriter(ScriptListing& listing) : m_listing(listing) {}

    // Drops the lines left over from a longer earlier listing. The last line is not cut to the
    // limit here, so finishLine() has to be called before the writer goes away.
    ~ListingWriter() {
        m_listing.lines.resize(m_lines);
        m_listing.targets.resize(m_lines);
    }

    // A line of `record` standing for `kind`; the record's lines must come together.
    std::string& line(int record, LineKind kind) {
        // The previous line is complete only now, since callers append to it after line() has
        // returned. It must be closed before the vector grows, which can move the strings and
        // leave m_open and earlier returned references dangling.
        finishLine();
        if (record != m_record) {
            m_record = record;
            m_seen.fill(0);
        }
        // The third value numbers the lines of one kind within the record from 0. An event that
        // changes both speeds gets Speed 0 for x and Speed 1 for y; one that changes only y gets
        // Speed 0 for it. m_seen has room for kinds up to FrameTiming, so a kind with a higher
        // value would need a larger array.
        const LineTarget target{kind, record, m_seen[static_cast<std::size_t>(kind)]++};
        if (m_lines == m_listing.lines.size()) {
            m_listing.lines.emplace_back();
            m_listing.targets.emplace_back();
        }
        m_listing.targets[m_lines] = target;
        std::string& text = m_listing.lines[m_lines++];
        // Clearing keeps the string's storage, so a rebuild of similar length allocates little.
        text.clear();
        m_open = &text;
        return text;
    }

    // Cuts the open line to kMaxLineBytes without splitting a double-byte character. With no line
    // open it does nothing, so calling it twice is harmless.
    void finishLine() {
        if (m_open != nullptr && m_open->size() > kMaxLineBytes)
            m_open->resize(cp932::WholeCharPrefixLength(*m_open, kMaxLineBytes));
        m_open = nullptr;
    }

  private:
    ScriptListing& m_listing;
    std::size_t m_lines = 0;
    std::string* m_open = nullptr;
    int m_record = -1;
    // The lines of each kind written so far for m_record.
    std::array<int, static_cast<std::size_t>(LineKind::FrameTiming) + 1> m_seen{};
};

// Frame count, "at least" and the value 30 give "フレーム数が 30 以上". A variable or comparison code
// beyond the word tables leaves its words out, and the value is still written.
void AppendConditionLine(std::string& out, const Condition& c, const ListingWords& words) {
    out.append(kActionIndent);
    if (c.variable < words.variables.size())
        out.append(words.variables[c.variable]);
    const bool known = c.comparison < words.comparisons.size();
    if (known)
        out.append(words.comparisons[c.comparison].first);
    out.append(c.value.view());
    if (known)
        out.append(words.comparisons[c.comparison].second);
}

// Counting stops at the first row not in use, so rows after a gap are not listed: with rows 0 and
// 2 in use and row 1 not, the result is 1.
int ConditionLineCount(const EventRecord& record) {
    int count = 0;
    while (count < static_cast<int>(record.conditions.size()) && record.conditions[count].inUse())
        ++count;
    return count;
}

void WriteInitialSettings(const ScriptContent& script, const ListingWords& w, ListingWriter& out) {
    const EventRecord& r = script.records[0];
    // Starts the line and writes its label, then hands the string back for the value. The
    // reference is good only until the next line is started, so each value is appended at once.
    auto setting = [&](LineKind kind, std::string_view label) -> std::string& {
        std::string& text = out.line(0, kind);
        AppendLabel(text, kSettingIndent, label, w.labelField);
        return text;
    };
    out.line(0, LineKind::SettingsFrame).append(w.initialSettings);
    AppendImageList(setting(LineKind::Character, w.character), r.images, w.undecided);
    AppendPair(setting(LineKind::Size, w.size), r.width, r.height);
    AppendPosition(setting(LineKind::Move, w.start), r);
    AppendPair(setting(LineKind::Speed, w.initialSpeed), r.speedX, r.speedY);
    AppendPair(setting(LineKind::Acceleration, w.initialAcceleration), r.accelX, r.accelY);
    AppendNumber(setting(LineKind::FrameTiming, w.frameTiming), script.frameTiming);
    AppendNumber(setting(LineKind::AnimeSpeed, w.animeSpeed), r.animeSpeed);
    // An empty line that sets the settings apart from the first event. It has a target like any
    // other line: SettingsFrame number 1, the heading being number 0.
    out.line(0, LineKind::SettingsFrame);
}

// An action is listed only when its flag is set; the values a record holds for actions switched
// off do not appear. Both axes of speed share one kind, as do both axes of acceleration, and are
// told apart by their labels.
void WriteActions(int i, const EventRecord& r, const ListingWords& w, ListingWriter& out) {
    auto action = [&](LineKind kind, std::string_view label) -> std::string& {
        std::string& text = out.line(i, kind);
        AppendLabel(text, kActionIndent, label, w.labelField);
        return text;
    };
    if (r.hasMove)
        AppendPosition(action(LineKind::Move, w.move), r);
    if (r.hasSpeedX)
        AppendNumber(action(LineKind::Speed, w.speedX), r.speedX);
    if (r.hasSpeedY)
        AppendNumber(action(LineKind::Speed, w.speedY), r.speedY);
    if (r.hasAccelX)
        AppendNumber(action(LineKind::Acceleration, w.accelerationX), r.accelX);
    if (r.hasAccelY)
        AppendNumber(action(LineKind::Acceleration, w.accelerationY), r.accelY);
    if (r.hasAnimeSpeed)
        AppendNumber(action(LineKind::AnimeSpeed, w.animeSpeedChange), r.animeSpeed);
    if (r.hasCharacter)
        AppendImageList(action(LineKind::Character, w.characterChange), r.images, w.undecided);
    if (r.hasSize)
        AppendPair(action(LineKind::Size, w.sizeChange), r.width, r.height);
    // Any operation code other than increment and decrement is shown as setting the flag to
    // flagValue.
    if (r.hasFlag) {
        std::string& text = action(LineKind::Flag, w.flagChange);
        if (r.flagOperation == FlagOperation::Increment)
            text.append(w.flagIncrement);
        else if (r.flagOperation == FlagOperation::Decrement)
            text.append(w.flagDecrement);
        else
            AppendNumber(text, r.flagValue);
    }
    // The ending is a phrase of its own, with no label or colon, so it bypasses the action helper
    // and adds the indent itself.
    if (r.hasEnd)
        out.line(i, LineKind::End)
            .append(kActionIndent)
            .append(r.endErase ? w.endErase : w.endKeep);
}

void WriteEvent(int i, const EventRecord& r, const ListingWords& w, ListingWriter& out) {
    {
        std::string& text = out.line(i, LineKind::Header);
        text.append(w.eventHead);
        AppendNumber(text, i);
        text.push_back(']');
    }
    // A run count of 0 stands for no limit, so it gets its own wording instead of a number.
    if (r.runCount != 0) {
        std::string& text = out.line(i, LineKind::Condition);
        text.append(kSettingIndent);
        text.append(w.runTimes.first);
        AppendNumber(text, r.runCount);
        text.append(w.runTimes.second);
    } else {
        out.line(i, LineKind::Condition).append(kSettingIndent).append(w.runAlways);
    }
    // This heading has the kind Condition too. The run count line is therefore Condition 0, the
    // heading 1, and the row for conditions[c] is 2 + c; adding a line of this kind before the
    // rows would shift those numbers.
    out.line(i, LineKind::Condition).append(kSettingIndent).append(w.conditions);
    const int conditions = ConditionLineCount(r);
    for (int c = 0; c < conditions; ++c)
        AppendConditionLine(out.line(i, LineKind::Condition), r.conditions[c], w);
    // With fewer than two conditions, "all" and "any" make no difference, so the line is left out.
    // With two or more it follows the rows, as Condition 2 + conditions.
    if (conditions >= 2)
        out.line(i, LineKind::Condition)
            .append(kActionIndent)
            .append(r.needsAllConditions() ? w.allConditions : w.anyCondition);
    out.line(i, LineKind::Program).append(kSettingIndent).append(w.program);
    WriteActions(i, r, w, out);
    // The empty line that closes the event is Program 1; the heading above the actions is Program
    // 0.
    out.line(i, LineKind::Program);
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const ListingWords& JapaneseListingWords() {
    static const ListingWords words = MakeJapaneseWords();
    return words;
}

// Gives the same rows as the listing, indent included, but without the listing writer, so they are
// not cut to kMaxLineBytes.
std::vector<std::string> ConditionText(const EventRecord& record) {
    std::vector<std::string> lines(static_cast<std::size_t>(ConditionLineCount(record)));
    for (std::size_t c = 0; c < lines.size(); ++c)
        AppendConditionLine(lines[c], record.conditions[c], JapaneseListingWords());
    return lines;
}

std::string ImageListText(const ImageList& images) {
    std::string text;
    AppendImageList(text, images, JapaneseListingWords().undecided);
    // No ListingWriter is involved here, so the cut that finishLine() makes for a listing line has
    // to be made by hand.
    if (text.size() > kMaxLineBytes)
        text.resize(cp932::WholeCharPrefixLength(text, kMaxLineBytes));
    return text;
}

void BuildListing(const ScriptContent& script, ScriptListing& listing, const ListingWords& words) {
    ListingWriter out(listing);
    WriteInitialSettings(script, words, out);
    // Only slots 1..10 can be events; a larger count never reaches past the records.
    const int events = std::min<int>(script.eventCount, kMaxEvents);
    for (int i = 1; i <= events; ++i)
        WriteEvent(i, script.records[i], words, out);
    // The last event's closing line, or that of the settings when there are no events, has no
    // later line() call to close it. The writer's destructor then trims the listing on return.
    out.finishLine();
}

// Keeps the rows before the first difference and replaces everything from there on. A view of A,
// B, C and the lines A, X, C differ at row 1: B and C are removed, then X and C appended, although
// C itself is unchanged.
void RefreshView(ListingView& view, const std::vector<std::string>& lines) {
    const int wanted = static_cast<int>(lines.size());
    const int n = std::min(view.count(), wanted);
    int i = 0;
    while (i < n && view.item(i) == lines[i])
        ++i;
    // All rows the two have in common match, so the view is only too long or too short. Surplus
    // rows go from the end, and the rest stay untouched.
    if (i == n) {
        while (view.count() > wanted)
            view.removeAt(view.count() - 1);
    } else {
        // The index stays at i because each removal moves the following rows up by one.
        while (view.count() > i)
            view.removeAt(i);
    }
    // The view's own count picks the next line, so the loop ends only if each append adds exactly
    // one row.
    while (view.count() < wanted)
        view.append(lines[static_cast<std::size_t>(view.count())]);
}

void RebuildListing(const ScriptContent& script, ScriptListing& listing, ListingView& view,
                    const std::function<void()>& afterRefresh, const ListingWords& words) {
    // The listing is rebuilt before the view, and afterRefresh runs last, so a callback that looks
    // up a row with TargetOfLine finds targets that match the rows shown. The callback may be
    // empty.
    BuildListing(script, listing, words);
    RefreshView(view, listing.lines);
    if (afterRefresh)
        afterRefresh();
}

// The index is a row of the view, which matches targets as long as the view was refreshed from
// this same listing. No index, a negative one or one past the end gives no target.
std::optional<LineTarget> TargetOfLine(const ScriptListing& listing, std::optional<int> index) {
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= listing.targets.size())
        return std::nullopt;
    return listing.targets[static_cast<std::size_t>(*index)];
}

} // namespace runivo
