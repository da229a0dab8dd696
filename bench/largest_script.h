// SPDX-License-Identifier: GPL-3.0-or-later
// The largest scripts the benchmarks measure: every event slot in use, each list of
// pictures filled with many names. Each benchmark keeps the shape it has always measured,
// so its figures stay comparable from run to run; what the shapes share lives here.
#pragma once

#include "model/anime_script.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace runivo::bench {

// A reset script with all ten events; every record (the initial settings too) gets
// `namesPerList` picture names, `name(record, position)`, and is then completed by
// `fill(record, index)`.
template <class Name, class Fill>
AnimeScript LargestScript(int namesPerList, Name name, Fill fill) {
    AnimeScript script;
    ResetScript(script);
    script.eventCount = kMaxEvents;
    for (int i = 0; i <= kMaxEvents; ++i) {
        EventRecord& r = script.records[static_cast<std::size_t>(i)];
        for (int j = 0; j < namesPerList; ++j)
            r.images.push_back(name(i, j));
        fill(r, i);
    }
    return script;
}

// Every action but the end, which only `withEnd` switches on.
inline void SwitchOnEveryAction(EventRecord& r, bool withEnd) {
    r.hasMove = r.hasSpeedX = r.hasSpeedY = r.hasAccelX = r.hasAccelY = true;
    r.hasSize = r.hasAnimeSpeed = r.hasCharacter = r.hasFlag = true;
    r.hasEnd = withEnd;
}

// The script the runtime and the preview run: ten events with four conditions and every
// action; each of the first nine fires in about one frame of ten (a random draw), so the
// chain runs its actions now and then. The tenth also ends the animation, on a condition
// that never holds. Eight pictures a list, named "picI_J" + `extension`.
inline AnimeScript LargestRunningScript(const std::string& extension) {
    return LargestScript(
        8,
        [&extension](int i, int j) {
            return "pic" + std::to_string(i) + "_" + std::to_string(j) + extension;
        },
        [](EventRecord& r, int i) {
            r.posX = "w/2-16";
            r.posY = "h/2-16";
            r.speedX = static_cast<std::int16_t>(i - 5);
            r.speedY = static_cast<std::int16_t>(5 - i);
            r.animeSpeed = static_cast<std::uint8_t>(1 + i % 3);
            if (i == 0)
                return;
            r.combinator = "&&";
            r.runCount = 0;
            r.conditions[0] = {ConditionVariable::Random, ShortText<10>("1000"),
                               Comparison::AtMost};
            r.conditions[1] = {ConditionVariable::CharacterX, ShortText<10>("-w*9"),
                               Comparison::AtLeast};
            r.conditions[2] = {ConditionVariable::FrameCount, ShortText<10>("-1/2"),
                               Comparison::NotEqual};
            r.conditions[3] = {ConditionVariable::Flag, ShortText<10>("-1"),
                               i == kMaxEvents ? Comparison::Equal : Comparison::NotEqual};
            SwitchOnEveryAction(r, i == kMaxEvents);
            r.flagOperation = FlagOperation::Set;
            r.flagValue = static_cast<std::int16_t>(i);
        });
}

} // namespace runivo::bench
