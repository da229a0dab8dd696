// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "short_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runivo {

// What a condition row tests; the code is the item's place in the condition dialog's list.
namespace ConditionVariable {
enum : std::uint8_t {
    CharacterX = 0,
    CharacterY = 1,
    SpeedX = 2,
    SpeedY = 3,
    FrameCount = 4,
    Random = 5,
    Flag = 6,
    None = 7, // the row is not in use
};
}

namespace Comparison {
enum : std::uint8_t {
    AtLeast = 0,
    AtMost = 1,
    Equal = 2,
    NotEqual = 3,
};
}

namespace FlagOperation {
enum : std::uint8_t {
    Increment = 0,
    Decrement = 1,
    Set = 2,
};
}

// The eight actions of an event's program, in the action chooser's order.
enum class ActionKind : std::uint8_t {
    Move = 1,
    Speed = 2,
    Acceleration = 3,
    AnimeSpeed = 4,
    Character = 5,
    Size = 6,
    Flag = 7,
    End = 8,
};

using PositionText = ShortText<10>;
using ImageList = std::vector<std::string>; // code page 932 file names, unbounded

struct Condition {
    std::uint8_t variable = ConditionVariable::None;
    ShortText<10> value{"0"};
    std::uint8_t comparison = Comparison::AtLeast;

    bool inUse() const { return variable != ConditionVariable::None; }
    friend bool operator==(const Condition&, const Condition&) = default;
};

// One slot of the script: slot 0 holds the initial settings, slots 1..eventCount the events.
struct EventRecord {
    ShortText<2> combinator{"&&"};
    std::uint8_t runCount = 1;
    std::array<Condition, 4> conditions{};
    PositionText posX{"0"};
    PositionText posY{"0"};
    std::int16_t width = 32;
    std::int16_t height = 32;
    std::int16_t speedX = 0;
    std::int16_t speedY = 0;
    std::int16_t accelX = 0;
    std::int16_t accelY = 0;
    std::int16_t flagValue = 0;
    std::uint8_t animeSpeed = 1;
    std::uint8_t flagOperation = FlagOperation::Increment;
    ImageList images;
    bool endErase = true;
    bool hasMove = false;
    bool hasSpeedX = false;
    bool hasSpeedY = false;
    bool hasAccelX = false;
    bool hasAccelY = false;
    bool hasSize = false;
    bool hasAnimeSpeed = false;
    bool hasEnd = false;
    bool hasCharacter = false;
    bool hasFlag = false;

    // Whether the conditions must all hold: the combinator is "&&". Any other text, such as
    // "||" or what a file written elsewhere holds, means any one condition is enough.
    bool needsAllConditions() const { return combinator == std::string_view("&&"); }

    friend bool operator==(const EventRecord&, const EventRecord&) = default;
};

inline constexpr int kRecordCount = 12;
inline constexpr int kMaxEvents = 10;
inline constexpr int kSpareRecord = 11;

// What the user edits and the file holds. Every field is content: a field added here is
// compared, kept by the history and restored by undo without further ado.
struct ScriptContent {
    std::array<EventRecord, kRecordCount> records{};
    std::uint16_t frameTiming = 100;
    std::uint8_t eventCount = 0;

    friend bool operator==(const ScriptContent&, const ScriptContent&) = default;
};

// A script as it is read, written and made into programs: its content and the file it
// belongs to (which names the program's picture and says where the outputs go).
struct AnimeScript : ScriptContent {
    // The platform's own path (on Linux the file system's bytes), never converted or cut,
    // so that a script in any folder reopens and saves to the same file.
    std::string fileName;

    friend bool operator==(const AnimeScript&, const AnimeScript&) = default;
};

// A record as a new script has it; slot 0 also has its speed, acceleration and images on.
EventRecord BlankRecord();
EventRecord InitialSettingsRecord();

void ResetScript(AnimeScript& script);

// Removes event k (1..eventCount); later events move up one slot, the vacated slot is blank.
void RemoveEvent(ScriptContent& script, int k);

} // namespace runivo
