// SPDX-License-Identifier: GPL-3.0-or-later
// The five samples: each script built field by field as the editor's dialogs would leave
// it, and its pictures. Every name the user sees is Japanese; the script keeps the picture
// names in code page 932, the folder has them as the file system's UTF-8.
#include "sample_files.h"

#include "codec/cp932_codec.h"
#include "model/anime_script.h"
#include "model/script_file.h"
#include "sample_drawings.h"

#include <initializer_list>
#include <QString>
#include <string_view>

namespace runivo::samples {

namespace {

using namespace ConditionVariable;
using namespace Comparison;

Condition When(std::uint8_t variable, std::string_view value, std::uint8_t comparison) {
    Condition condition;
    condition.variable = variable;
    condition.value = value;
    condition.comparison = comparison;
    return condition;
}

// An event as the condition dialog leaves it: its rows, how they combine, how often it runs.
EventRecord Event(std::initializer_list<Condition> conditions, std::uint8_t runCount = 0,
                  std::string_view combinator = "&&") {
    EventRecord event = BlankRecord();
    int row = 0;
    for (const Condition& condition : conditions)
        event.conditions[row++] = condition;
    event.runCount = runCount;
    event.combinator = combinator;
    return event;
}

ImageList Pictures(std::initializer_list<const char*> utf8Names) {
    ImageList names;
    for (const char* name : utf8Names)
        names.push_back(ToCp932(QString::fromUtf8(name)));
    return names;
}

void SetSpeedX(EventRecord& event, std::int16_t speed) {
    event.hasSpeedX = true;
    event.speedX = speed;
}

void SetSpeedY(EventRecord& event, std::int16_t speed) {
    event.hasSpeedY = true;
    event.speedY = speed;
}

void SetPictures(EventRecord& event, ImageList names) {
    event.hasCharacter = true;
    event.images = std::move(names);
}

void SetFlag(EventRecord& event, std::uint8_t operation, std::int16_t value = 0) {
    event.hasFlag = true;
    event.flagOperation = operation;
    event.flagValue = value;
}

void SetPlace(EventRecord& event, std::string_view x, std::string_view y) {
    event.hasMove = true;
    event.posX = x;
    event.posY = y;
}

void SetSize(EventRecord& event, std::int16_t width, std::int16_t height) {
    event.hasSize = true;
    event.width = width;
    event.height = height;
}

// A new script with its start values and its events in order.
AnimeScript Script(std::uint16_t frameTiming, const EventRecord& initial,
                   std::initializer_list<EventRecord> events) {
    AnimeScript script;
    ResetScript(script);
    script.frameTiming = frameTiming;
    script.records[0] = initial;
    for (const EventRecord& event : events)
        script.records[++script.eventCount] = event;
    return script;
}

EventRecord Start(std::string_view x, std::string_view y, std::int16_t speedX, std::int16_t speedY,
                  std::uint8_t animeSpeed, ImageList pictures) {
    EventRecord initial = InitialSettingsRecord();
    initial.posX = x;
    initial.posY = y;
    initial.speedX = speedX;
    initial.speedY = speedY;
    initial.animeSpeed = animeSpeed;
    initial.images = std::move(pictures);
    return initial;
}

// The cat walks right, turns at x 600 and runs back faster, its legs faster too, and turns
// again at the left edge: speed, events on x and on the x speed, anime speed, two picture
// sets.
AnimeScript CatScript() {
    const ImageList right = Pictures({"ねこ右1.png", "ねこ右2.png"});
    const ImageList left = Pictures({"ねこ左1.png", "ねこ左2.png"});
    EventRecord turnBack = Event({When(CharacterX, "600", AtLeast), When(SpeedX, "1", AtLeast)});
    SetSpeedX(turnBack, -8);
    turnBack.hasAnimeSpeed = true;
    turnBack.animeSpeed = 2;
    SetPictures(turnBack, left);
    EventRecord turnAgain = Event({When(CharacterX, "0", AtMost), When(SpeedX, "-1", AtMost)});
    SetSpeedX(turnAgain, 4);
    turnAgain.hasAnimeSpeed = true;
    turnAgain.animeSpeed = 4;
    SetPictures(turnAgain, right);
    return Script(50, Start("0", "200", 4, 0, 4, right), {turnBack, turnAgain});
}

// The ball falls (an acceleration of 1 downwards), bounces three times at each of three
// heights (run counts), then lies still, left on the page when the animation ends.
AnimeScript BallScript() {
    auto bounce = [](std::int16_t speed) {
        EventRecord event =
            Event({When(CharacterY, "400", AtLeast), When(SpeedY, "1", AtLeast)}, 3);
        SetSpeedY(event, speed);
        return event;
    };
    EventRecord rest = Event({When(CharacterY, "400", AtLeast), When(SpeedY, "1", AtLeast)}, 1);
    SetSpeedX(rest, 0);
    SetSpeedY(rest, 0);
    rest.hasAccelY = true;
    rest.accelY = 0;
    rest.hasEnd = true;
    rest.endErase = false;
    EventRecord initial = Start("20", "0", 2, 0, 3, Pictures({"ボール1.png", "ボール2.png"}));
    initial.accelY = 1;
    return Script(40, initial, {bounce(-18), bounce(-12), bounce(-7), rest});
}

// The bird flaps across, turns at the edges and, now and then, at random; it climbs or
// sinks when a random number says so, or when it nears the top or the bottom ("||").
AnimeScript BirdScript() {
    const ImageList right = Pictures({"とり右1.png", "とり右2.png", "とり右3.png", "とり右2.png"});
    const ImageList left = Pictures({"とり左1.png", "とり左2.png", "とり左3.png", "とり左2.png"});
    auto turn = [](std::initializer_list<Condition> when, std::int16_t speed, ImageList pictures) {
        EventRecord event = Event(when);
        SetSpeedX(event, speed);
        SetPictures(event, std::move(pictures));
        return event;
    };
    auto climb = [](std::initializer_list<Condition> when, std::int16_t speed) {
        EventRecord event = Event(when, 0, "||");
        SetSpeedY(event, speed);
        return event;
    };
    return Script(50, Start("0", "120", 5, 0, 2, right),
                  {turn({When(CharacterX, "600", AtLeast), When(SpeedX, "1", AtLeast)}, -5, left),
                   turn({When(CharacterX, "0", AtMost), When(SpeedX, "-1", AtMost)}, 5, right),
                   turn({When(Random, "100", AtMost), When(SpeedX, "1", AtLeast)}, -5, left),
                   turn({When(Random, "100", AtMost), When(SpeedX, "-1", AtMost)}, 5, right),
                   climb({When(CharacterY, "40", AtMost), When(Random, "200", AtMost)}, 2),
                   climb({When(CharacterY, "300", AtLeast), When(Random, "200", AtMost)}, -2),
                   climb({When(Random, "100", AtMost)}, 0)});
}

// The rabbit waits off the page, appears at frame 10 and runs in; in the middle it stops and
// hops three times, counting them down on the flag, then runs off the right edge of the page,
// where the animation ends and the rabbit is erased.
AnimeScript RabbitScript() {
    const ImageList running = Pictures({"走る1.png", "走る2.png"});
    EventRecord appear = Event({When(FrameCount, "10", Equal)}, 1);
    SetPlace(appear, "0", "300");
    SetSpeedX(appear, 6);
    appear.hasAnimeSpeed = true;
    appear.animeSpeed = 2;
    SetPictures(appear, running);
    EventRecord stop = Event({When(CharacterX, "280", AtLeast), When(Flag, "0", Equal)}, 1);
    SetSpeedX(stop, 0);
    SetSpeedY(stop, -8);
    stop.hasAccelY = true;
    stop.accelY = 1;
    SetPictures(stop, Pictures({"跳ぶ.png"}));
    SetFlag(stop, FlagOperation::Set, 3);
    auto landed = [](const char* flagTest, std::uint8_t comparison, std::uint8_t runCount) {
        return Event({When(CharacterY, "300", AtLeast), When(SpeedY, "1", AtLeast),
                      When(Flag, flagTest, comparison)},
                     runCount);
    };
    EventRecord hopAgain = landed("1", NotEqual, 0);
    SetSpeedY(hopAgain, -8);
    SetFlag(hopAgain, FlagOperation::Decrement);
    EventRecord leave = landed("1", Equal, 1);
    SetSpeedX(leave, 8);
    SetSpeedY(leave, 0);
    leave.hasAccelY = true;
    leave.accelY = 0;
    SetPictures(leave, running);
    SetFlag(leave, FlagOperation::Decrement);
    EventRecord gone = Event({When(CharacterX, "w", AtLeast)}, 1);
    gone.hasEnd = true;
    gone.endErase = true;
    return Script(50, Start("-40", "300", 0, 0, 1, Pictures({"立つ.png"})),
                  {appear, stop, hopAgain, leave, gone});
}

// The balloon starts below the middle of the bottom edge of whatever page it is on, rises,
// swells at half and at a quarter of the page's height (the flag remembers which), drifts
// from side to side, and comes back from the bottom once it has left at the top.
AnimeScript BalloonScript() {
    EventRecord swell = Event({When(CharacterY, "h/2", AtMost), When(Flag, "0", Equal)});
    SetSize(swell, 40, 40);
    SetFlag(swell, FlagOperation::Increment);
    EventRecord swellMore = Event({When(CharacterY, "h/4", AtMost), When(Flag, "1", Equal)});
    SetSize(swellMore, 48, 48);
    SetFlag(swellMore, FlagOperation::Increment);
    EventRecord again = Event({When(CharacterY, "-48", AtMost)});
    SetPlace(again, "w/2-16", "h");
    SetSize(again, 32, 32);
    SetFlag(again, FlagOperation::Set, 0);
    EventRecord driftLeft = Event({When(CharacterX, "w/2-8", AtLeast)});
    SetSpeedX(driftLeft, -1);
    EventRecord driftRight = Event({When(CharacterX, "w/2-24", AtMost)});
    SetSpeedX(driftRight, 1);
    return Script(50, Start("w/2-16", "h", 1, -2, 6, Pictures({"風船1.png", "風船2.png"})),
                  {swell, swellMore, again, driftLeft, driftRight});
}

std::string ScriptBytes(const AnimeScript& script) {
    const ScriptFileRecord record = EncodeScript(script);
    return std::string(reinterpret_cast<const char*>(record.data()), record.size());
}

} // namespace

std::vector<SampleFile> SampleFiles() {
    using F = Facing;
    return {
        {"ねこ/ねこ.rnv", ScriptBytes(CatScript())},
        {"ねこ/ねこ右1.png", GridPicture(kCatStep1)},
        {"ねこ/ねこ右2.png", GridPicture(kCatStep2)},
        {"ねこ/ねこ左1.png", GridPicture(kCatStep1, F::Mirrored)},
        {"ねこ/ねこ左2.png", GridPicture(kCatStep2, F::Mirrored)},
        {"ボール/ボール.rnv", ScriptBytes(BallScript())},
        {"ボール/ボール1.png", BallPicture(0)},
        {"ボール/ボール2.png", BallPicture(1)},
        {"とり/とり.rnv", ScriptBytes(BirdScript())},
        {"とり/とり右1.png", GridPicture(kBirdWingUp)},
        {"とり/とり右2.png", GridPicture(kBirdWingLevel)},
        {"とり/とり右3.png", GridPicture(kBirdWingDown)},
        {"とり/とり左1.png", GridPicture(kBirdWingUp, F::Mirrored)},
        {"とり/とり左2.png", GridPicture(kBirdWingLevel, F::Mirrored)},
        {"とり/とり左3.png", GridPicture(kBirdWingDown, F::Mirrored)},
        {"うさぎ/うさぎ.rnv", ScriptBytes(RabbitScript())},
        {"うさぎ/立つ.png", GridPicture(kRabbitStanding)},
        {"うさぎ/走る1.png", GridPicture(kRabbitRunning1)},
        {"うさぎ/走る2.png", GridPicture(kRabbitRunning2)},
        {"うさぎ/跳ぶ.png", GridPicture(kRabbitJumping)},
        {"ふうせん/ふうせん.rnv", ScriptBytes(BalloonScript())},
        {"ふうせん/風船1.png", GridPicture(kBalloonSwayLeft)},
        {"ふうせん/風船2.png", GridPicture(kBalloonSwayRight)},
    };
}

} // namespace runivo::samples
