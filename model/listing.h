// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "anime_script.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runivo {

// What a listing line stands for. The action lines carry the code of their action, so the
// two enumerations share their codes by construction; the codes of an event's lines are
// the kinds `runivo-tool listing --tags` prints.
enum class LineKind : std::uint8_t {
    Condition = 0, // the run count, "    実行条件", the conditions and the combinator
    Move = static_cast<std::uint8_t>(ActionKind::Move),
    Speed = static_cast<std::uint8_t>(ActionKind::Speed),
    Acceleration = static_cast<std::uint8_t>(ActionKind::Acceleration),
    AnimeSpeed = static_cast<std::uint8_t>(ActionKind::AnimeSpeed),
    Character = static_cast<std::uint8_t>(ActionKind::Character),
    Size = static_cast<std::uint8_t>(ActionKind::Size),
    Flag = static_cast<std::uint8_t>(ActionKind::Flag),
    End = static_cast<std::uint8_t>(ActionKind::End),
    Program, // "    プログラム" and the empty line closing the event
    Header,  // "[イベント%d]"
    // Only in the initial settings, beside their lines of the actions above:
    SettingsFrame, // "初期設定" and the empty line closing the initial settings
    FrameTiming,   // "フレームタイミング"
};

// The action a line kind stands for (none for the condition block, the program lines, the
// header and the initial settings' own kinds).
constexpr std::optional<ActionKind> ActionKindOf(LineKind kind) {
    if (kind < LineKind::Move || kind > LineKind::End)
        return std::nullopt;
    return static_cast<ActionKind>(kind);
}

// What one listing line stands for: its kind, its record (0 for the initial settings, k
// for event k) and which of the record's lines of that kind it is, from 0 (the y speed
// line is the second speed line of its event).
struct LineTarget {
    LineKind kind = LineKind::SettingsFrame;
    int record = 0;
    int index = 0;
    friend bool operator==(const LineTarget&, const LineTarget&) = default;
};

inline constexpr int kInitialSettingsLines = 9;
inline constexpr std::size_t kMaxLineBytes = 255;

// Texts are code page 932 bytes; line k stands for targets[k].
struct ScriptListing {
    std::vector<std::string> lines;
    std::vector<LineTarget> targets;
};

// The list that shows the listing (the main window's list box, or a test's list).
class ListingView {
  public:
    virtual ~ListingView() = default;
    virtual int count() const = 0;
    virtual std::string_view item(int index) const = 0;
    virtual void removeAt(int index) = 0;
    virtual void append(std::string_view line) = 0;
};

// The listing's fixed words, code page 932 bytes. The Japanese ones are the listing of the
// file and the tool; the main window may show a translation, in the same columns.
struct ListingWords {
    std::string initialSettings;
    std::string undecided; // the picture list when there is none
    // the labels of the initial settings, before the colon
    std::string character, size, start, initialSpeed, initialAcceleration, frameTiming, animeSpeed;
    std::string eventHead;                        // before the event's number and "]"
    std::pair<std::string, std::string> runTimes; // before and after the run count
    std::string runAlways, conditions, allConditions, anyCondition, program;
    // the labels of the actions, before the colon
    std::string move, speedX, speedY, accelerationX, accelerationY, animeSpeedChange,
        characterChange, sizeChange, flagChange;
    std::string flagIncrement, flagDecrement, endErase, endKeep;
    // by ConditionVariable code, each ending with one space
    std::array<std::string, 7> variables;
    // by Comparison code: the words before and after the condition's value
    std::array<std::pair<std::string, std::string>, 4> comparisons;
    // the bytes every label is padded to, so that the colons line up
    std::size_t labelField = 19;
};
const ListingWords& JapaneseListingWords();

// The Japanese texts of the conditions and of a picture list, as the dialogs show them.
std::vector<std::string> ConditionText(const EventRecord& record);
std::string ImageListText(const ImageList& images);

// Fills `listing` from the script, reusing its buffers.
void BuildListing(const ScriptContent& script, ScriptListing& listing,
                  const ListingWords& words = JapaneseListingWords());

// Brings `view` up to `lines`, leaving every item before the first difference untouched.
void RefreshView(ListingView& view, const std::vector<std::string>& lines);

// Rebuilds the listing, refreshes the view, then runs `afterRefresh`. Whether the script is
// modified is the editing history's to say, not the listing's.
void RebuildListing(const ScriptContent& script, ScriptListing& listing, ListingView& view,
                    const std::function<void()>& afterRefresh,
                    const ListingWords& words = JapaneseListingWords());

// The target of list item `index` (none, or its index), when the listing has that line.
std::optional<LineTarget> TargetOfLine(const ScriptListing& listing, std::optional<int> index);

} // namespace runivo
