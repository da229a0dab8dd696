// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_scripts.h"

#include <array>
#include <string_view>

namespace runivo::test {

namespace {

// A small generator of its own (splitmix32-like), so that a set never depends on the
// standard library's distributions, which differ between implementations.
class Draw {
  public:
    // The start is hashed from both numbers, so that neither two sets nor two scripts of a
    // set walk the same sequence a few steps apart.
    Draw(std::uint32_t seed, int index)
        : m_state(mix(mix(seed) ^ (static_cast<std::uint32_t>(index) + 0x632be5abu))) {}

    std::uint32_t next() {
        m_state += 0x9e3779b9u;
        return mix(m_state);
    }
    // A whole number from lo to hi, both included.
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <typename T, std::size_t N> const T& pick(const std::array<T, N>& items) {
        return items[next() % N];
    }

  private:
    static std::uint32_t mix(std::uint32_t z) {
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        return z ^ (z >> 16);
    }

    std::uint32_t m_state;
};

constexpr std::array<std::string_view, 10> kPositionsX = {"0",      "10",   "100", "320",  "-20",
                                                          "w/2-16", "w-48", "w/3", "x-40", "w-x"};
constexpr std::array<std::string_view, 10> kPositionsY = {"0",      "20",   "120", "240",  "-16",
                                                          "h/2-16", "h-48", "h/3", "y+30", "h-y"};

std::string number(int value) {
    return std::to_string(value);
}

ImageList pictures(Draw& draw) {
    const auto& names = RandomPictureNames();
    ImageList list;
    const int count = draw.between(1, 3);
    for (int i = 0; i < count; ++i)
        list.push_back(names[draw.next() % names.size()]);
    return list;
}

// A value that a condition on this variable sometimes meets.
std::string conditionValue(Draw& draw, std::uint8_t variable) {
    switch (variable) {
    case ConditionVariable::CharacterX:
        return draw.chance(20) ? "w/2" : number(draw.between(-50, 700));
    case ConditionVariable::CharacterY:
        return draw.chance(20) ? "h/2" : number(draw.between(-50, 520));
    case ConditionVariable::SpeedX:
    case ConditionVariable::SpeedY:
        return number(draw.between(-12, 12));
    case ConditionVariable::FrameCount:
        return number(draw.between(1, 320));
    case ConditionVariable::Random:
        return number(draw.between(0, 10000));
    default: // the flag
        return number(draw.between(-3, 6));
    }
}

void fillConditions(Draw& draw, EventRecord& e) {
    e.combinator = draw.chance(50) ? "&&" : "||";
    const int rows = draw.between(1, 4);
    for (int r = 0; r < 4; ++r) {
        Condition& c = e.conditions[static_cast<std::size_t>(r)];
        if (r >= rows) {
            c = Condition{};
            continue;
        }
        c.variable = static_cast<std::uint8_t>(draw.between(0, 6));
        c.comparison = static_cast<std::uint8_t>(draw.between(0, 3));
        c.value = conditionValue(draw, c.variable);
    }
}

void fillActions(Draw& draw, EventRecord& e, bool mayEnd) {
    // At least one action; each kind on its own, as the action chooser adds them.
    do {
        e.hasMove = draw.chance(20);
        e.hasSpeedX = draw.chance(30);
        e.hasSpeedY = draw.chance(30);
        e.hasAccelX = draw.chance(20);
        e.hasAccelY = draw.chance(20);
        e.hasSize = draw.chance(15);
        e.hasAnimeSpeed = draw.chance(15);
        e.hasCharacter = draw.chance(25);
        e.hasFlag = draw.chance(35);
        e.hasEnd = mayEnd && draw.chance(30);
    } while (!(e.hasMove || e.hasSpeedX || e.hasSpeedY || e.hasAccelX || e.hasAccelY || e.hasSize ||
               e.hasAnimeSpeed || e.hasCharacter || e.hasFlag || e.hasEnd));
    e.posX = draw.pick(kPositionsX);
    e.posY = draw.pick(kPositionsY);
    e.speedX = static_cast<std::int16_t>(draw.between(-10, 10));
    e.speedY = static_cast<std::int16_t>(draw.between(-10, 10));
    e.accelX = static_cast<std::int16_t>(draw.between(-2, 2));
    e.accelY = static_cast<std::int16_t>(draw.between(-2, 2));
    e.width = static_cast<std::int16_t>(draw.between(8, 64));
    e.height = static_cast<std::int16_t>(draw.between(8, 64));
    // 0 too: the first picture of the set stays.
    e.animeSpeed = static_cast<std::uint8_t>(draw.between(0, 6));
    e.flagOperation = static_cast<std::uint8_t>(draw.between(0, 2));
    e.flagValue = static_cast<std::int16_t>(draw.between(-3, 5));
    e.endErase = draw.chance(50);
    // A list also where the character action is off: its pictures still count in the table.
    if (e.hasCharacter || draw.chance(30))
        e.images = pictures(draw);
}

} // namespace

const std::vector<std::string>& RandomPictureNames() {
    static const std::vector<std::string> names = {
        "a.gif", "b.gif", "c.gif", "run1.gif", "run2.gif", "\x82\xcb\x82\xb1.gif"}; // ねこ.gif
    return names;
}

AnimeScript RandomScript(std::uint32_t seed, int index) {
    Draw draw(seed, index);
    AnimeScript script;
    ResetScript(script);
    EventRecord& start = script.records[0];
    start.images = pictures(draw);
    // The start position is set before x and y exist: only the texts without them.
    start.posX = kPositionsX[static_cast<std::size_t>(draw.between(0, 7))];
    start.posY = kPositionsY[static_cast<std::size_t>(draw.between(0, 7))];
    start.speedX = static_cast<std::int16_t>(draw.between(-8, 8));
    start.speedY = static_cast<std::int16_t>(draw.between(-8, 8));
    start.accelX = static_cast<std::int16_t>(draw.between(-1, 1));
    start.accelY = static_cast<std::int16_t>(draw.between(-1, 1));
    start.width = static_cast<std::int16_t>(draw.between(16, 48));
    start.height = static_cast<std::int16_t>(draw.between(16, 48));
    start.animeSpeed = static_cast<std::uint8_t>(draw.between(0, 4));
    script.frameTiming = static_cast<std::uint16_t>(draw.between(10, 200));

    script.eventCount = static_cast<std::uint8_t>(draw.between(1, kMaxEvents));
    // Only one event in four may end the animation, so most scripts play all their frames.
    const bool mayEnd = draw.chance(25);
    for (int k = 1; k <= script.eventCount; ++k) {
        EventRecord& e = script.records[static_cast<std::size_t>(k)];
        e.runCount = static_cast<std::uint8_t>(draw.chance(40) ? 0 : draw.between(1, 5));
        fillConditions(draw, e);
        fillActions(draw, e, mayEnd && k == script.eventCount);
    }
    return script;
}

AnimeScript WithoutRandomNumbers(AnimeScript script) {
    for (EventRecord& e : script.records)
        for (Condition& c : e.conditions)
            if (c.variable == ConditionVariable::Random)
                c.variable = ConditionVariable::FrameCount;
    return script;
}

} // namespace runivo::test
