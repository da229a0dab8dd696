// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"

#include <initializer_list>
#include <string>

namespace runivo::test {

// What follows the field and its quoted text when a text is not an expression the programs
// may carry.
inline constexpr char kNotAnExpression[] =
    "は式として使えません。位置と実行条件の値に書けるのは、数（整数か小数）、w h x y vx vy ax "
    "ay fc fl の名前、+ - * / % の計算、かっこと空白だけです";

// A new script whose initial image list holds the given names (none for `{}`).
inline AnimeScript NewScript(std::initializer_list<const char*> images = {"a.gif"}) {
    AnimeScript script;
    ResetScript(script);
    for (const char* name : images)
        script.records[0].images.emplace_back(name);
    return script;
}

// Appends an event with one condition row (x >= 0) and returns it for the test to fill.
inline EventRecord& AddEvent(ScriptContent& script) {
    ++script.eventCount;
    EventRecord& e = script.records[script.eventCount];
    e.conditions[0].variable = ConditionVariable::CharacterX;
    e.conditions[0].value = "0";
    return e;
}

// Appends an event that runs in frame `frame` only (fc == frame) and returns it.
inline EventRecord& AddEventAtFrame(ScriptContent& script, const char* frame) {
    EventRecord& e = AddEvent(script);
    e.conditions[0].variable = ConditionVariable::FrameCount;
    e.conditions[0].comparison = Comparison::Equal;
    e.conditions[0].value = frame;
    return e;
}

// Two events that between them show every kind of line: the initial settings 40 x 24 with
// three pictures; event 1 (x >= 0) with every action, a size of its own (64 x 48) and one
// picture; event 2 (on the frame count) with a speed on x alone and the initial size.
inline AnimeScript TwoEvents() {
    AnimeScript s = NewScript({"a.gif", "b.gif", "c.gif"});
    s.records[0].width = 40;
    s.records[0].height = 24;
    EventRecord& e1 = AddEvent(s);
    e1.hasMove = e1.hasSpeedX = e1.hasSpeedY = e1.hasAccelX = e1.hasAccelY = e1.hasAnimeSpeed =
        e1.hasCharacter = e1.hasSize = e1.hasFlag = e1.hasEnd = true;
    e1.width = 64;
    e1.height = 48;
    e1.images = {"d.gif"};
    EventRecord& e2 = AddEvent(s);
    e2.conditions[0].variable = ConditionVariable::FrameCount;
    e2.hasSpeedX = true;
    e2.speedX = -4;
    return s;
}

} // namespace runivo::test
