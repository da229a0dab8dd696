// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script_fixtures.h"

#include <string>
#include <vector>

namespace runivo::test {

// A script whose program would hang, crash or swamp whoever runs it, and the message that
// ends its run (UTF-8; empty for one that plays on). Each has one event at least. Each field holds
// at most its ten bytes, so the longer programs are split over condition rows that the "&&" between
// them joins. The generator refuses every text that is not arithmetic, so most of them end
// before anything runs, with the refusal naming the first such field (`refused`).
struct HostileScript {
    const char* name;
    AnimeScript script;
    std::string message;
    bool failsAtStart = false; // then every output refuses it before writing anything
    bool refused = false;      // by the generator: not even the preview runs it
    // Frames that play before the run ends; -1: the run goes on (an exception ends only the
    // frame that raised it, as in browsers).
    int framesBefore = 0;
};

// An event whose condition rows, all "x != value", hold `values`.
inline EventRecord& AddRowsEvent(AnimeScript& script, std::initializer_list<const char*> values) {
    EventRecord& e = AddEvent(script);
    e.runCount = 0;
    std::size_t r = 0;
    for (const char* value : values)
        e.conditions[r++] = {ConditionVariable::CharacterX, ShortText<10>{value},
                             Comparison::NotEqual};
    return e;
}

// A script the generator refuses, its first unusable text in `field`.
inline HostileScript Refused(const char* name, const AnimeScript& script, const char* field,
                             const char* text) {
    return {name, script, std::string(field) + "「" + text + "」" + kNotAnExpression, true, true};
}

inline std::vector<HostileScript> HostileScripts() {
    std::vector<HostileScript> cases;
    {
        AnimeScript s = NewScript();
        s.records[0].posX = "0;while(1)";
        AddEventAtFrame(s, "99");
        cases.push_back(Refused("endless loop in the start position", s,
                                "初期設定の開始位置のx座標", "0;while(1)"));
    }
    {
        // Not hostile, only early: y has no value yet when x is set.
        AnimeScript s = NewScript();
        s.records[0].posX = "y+1";
        AddEventAtFrame(s, "99");
        cases.push_back({"start position that reads a name without a value", s,
                         "初期設定の開始位置のx「y+1」: y という名前はありません", true});
    }
    {
        // if(x>=0)while(1&&x>=0);if(0){
        AnimeScript s = NewScript();
        EventRecord& e = AddEvent(s);
        e.runCount = 0;
        e.conditions[0].value = "0)while(1";
        e.conditions[1] = {ConditionVariable::CharacterX, ShortText<10>{"0);if(0"},
                           Comparison::AtLeast};
        cases.push_back(
            Refused("endless loop in a condition", s, "イベント1の実行条件1の値", "0)while(1"));
    }
    {
        AnimeScript s = NewScript();
        EventRecord& e = AddEventAtFrame(s, "3");
        e.hasMove = true;
        e.posX = "0;while(1)";
        cases.push_back(Refused("endless loop in a move position", s, "イベント1の場所移動のx座標",
                                "0;while(1)"));
    }
    {
        // Array(...Array(1e6)): a spread call of a million arguments crashes the engine.
        AnimeScript s = NewScript();
        AddRowsEvent(s, {"(a=Array)", "(c=a(1e6))", "a(...c)"});
        cases.push_back(Refused("spread call that crashes the engine", s,
                                "イベント1の実行条件1の値", "(a=Array)"));
    }
    {
        // evc.length = 2e9: the counters stay one per event.
        AnimeScript s = NewScript();
        AddRowsEvent(s, {"(e=evc)", "(l=\"len\")", "(l+=\"gth\")", "(e[l]=2e9)"});
        cases.push_back(
            Refused("run counters grown to two billion", s, "イベント1の実行条件1の値", "(e=evc)"));
    }
    {
        AnimeScript s = NewScript();
        AddRowsEvent(s, {"(f=_=>f())", "f()"});
        cases.push_back(Refused("endless recursion", s, "イベント1の実行条件1の値", "(f=_=>f())"));
    }
    return cases;
}

} // namespace runivo::test
