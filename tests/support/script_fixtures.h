#pragma once

#include "model/anime_script.h"

#include <initializer_list>
#include <string>

namespace runivo::testing {

// A new script whose initial image list holds the given names.
inline AnimeScript NewScript(std::initializer_list<const char*> images = {"a.gif"}) {
    AnimeScript script;
    ResetScript(script);
    for (const char* name : images)
        script.records[0].images.emplace_back(name);
    return script;
}

// Appends an event with one condition row (x >= 0) and returns it for the test to fill.
inline EventRecord& AddEvent(AnimeScript& script) {
    ++script.eventCount;
    EventRecord& e = script.records[script.eventCount];
    e.conditions[0].variable = ConditionVariable::CharacterX;
    e.conditions[0].value = "0";
    return e;
}

// Appends an event that runs in frame `frame` only (fc == frame) and returns it.
inline EventRecord& AddEventAtFrame(AnimeScript& script, const char* frame) {
    EventRecord& e = AddEvent(script);
    e.conditions[0].variable = ConditionVariable::FrameCount;
    e.conditions[0].comparison = Comparison::Equal;
    e.conditions[0].value = frame;
    return e;
}

} // namespace runivo::testing
