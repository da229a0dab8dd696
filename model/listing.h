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

// What a listing line from the tenth on stands for. The action lines carry the code of
// their action, so the two enumerations share their codes by construction.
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
};

// The line kind of an action's line, and the action a line kind stands for (none for the
// condition block, the program lines and the header).
constexpr LineKind LineKindOf(ActionKind action) {
    return static_cast<LineKind>(action);
}
constexpr std::optional<ActionKind> ActionKindOf(LineKind kind) {
    if (kind < LineKind::Move || kind > LineKind::End)
        return std::nullopt;
    return static_cast<ActionKind>(kind);
}

inline constexpr int kInitialSettingsLines = 9;
inline constexpr std::size_t kMaxLineBytes = 255;

// A line tag read back from its text "record,kind".
struct LineTag {
    int record = 0;
    LineKind kind = LineKind::Condition;
};

// Texts are code page 932 bytes.
struct ScriptListing {
    std::vector<std::string> lines;
    std::vector<std::string> lineTags; // tag k describes line k + 9, e.g. "3,0"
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
void BuildListing(const AnimeScript& script, ScriptListing& listing,
                  const ListingWords& words = JapaneseListingWords());

// Brings `view` up to `lines`, leaving every item before the first difference untouched.
void RefreshView(ListingView& view, const std::vector<std::string>& lines);

// Rebuilds the listing, refreshes the view, then runs `afterRefresh`. Whether the script is
// modified is the editing history's to say, not the listing's.
void RebuildListing(const AnimeScript& script, ScriptListing& listing, ListingView& view,
                    const std::function<void()>& afterRefresh,
                    const ListingWords& words = JapaneseListingWords());

// Reads a tag text: the number before the first comma, then at most two characters after it.
// A kind that is no LineKind gives no tag, so every reader of a tag sees a known kind.
std::optional<LineTag> ParseLineTag(std::string_view text);

// The tag of list item `index`, when it has one (items 0..8 have none).
std::optional<LineTag> TagOfLine(const ScriptListing& listing, int index);

} // namespace runivo
