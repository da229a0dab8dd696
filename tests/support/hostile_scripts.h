// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script_fixtures.h"

#include <string>
#include <vector>

namespace runivo::test {

// A script whose program would hang, crash or swamp whoever runs it, and the message that
// ends its run (UTF-8; empty for one that plays on). Each has one event at least. Each field holds
// at most its ten bytes, so the longer programs are split over condition rows that the "&&" between
// them joins.
struct HostileScript {
    const char* name;
    AnimeScript script;
    std::string message;
    bool failsAtStart = false; // then every output refuses it before writing anything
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

inline std::vector<HostileScript> HostileScripts() {
    std::vector<HostileScript> cases;
    {
        AnimeScript s = NewScript();
        s.records[0].posX = "0;while(1)";
        AddEventAtFrame(s, "99");
        cases.push_back({"endless loop in the start position", s,
                         "フレーム1の計算が2秒で終わりませんでした。初期設定の開始位置のx「0;"
                         "while(1)」を確かめて下さい",
                         true});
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
            {"endless loop in a condition", s,
             "フレーム1の計算が2秒で終わりませんでした。イベント1の実行条件を確かめて下さい"});
    }
    {
        AnimeScript s = NewScript();
        EventRecord& e = AddEventAtFrame(s, "3");
        e.hasMove = true;
        e.posX = "0;while(1)";
        cases.push_back({"endless loop in a move position", s,
                         "フレーム3の計算が2秒で終わりませんでした。イベント1の場所移動のx「0;"
                         "while(1)」を確かめて下さい",
                         false, 2});
    }
    {
        // Array(...Array(1e6)): a spread call of a million arguments crashes the engine.
        AnimeScript s = NewScript();
        AddRowsEvent(s, {"(a=Array)", "(c=a(1e6))", "a(...c)"});
        cases.push_back(
            {"spread call that crashes the engine", s,
             "プレビューの実行が異常終了しました（シグナル11）。フレーム1の計算中でした。"
             "位置と実行条件の式を確かめて下さい"});
    }
    {
        // evc.length = 2e9: the counters stay one per event.
        AnimeScript s = NewScript();
        AddRowsEvent(s, {"(e=evc)", "(l=\"len\")", "(l+=\"gth\")", "(e[l]=2e9)"});
        cases.push_back({"run counters grown to two billion", s, "", false, -1});
    }
    {
        AnimeScript s = NewScript();
        AddRowsEvent(s, {"(f=_=>f())", "f()"});
        cases.push_back({"endless recursion", s,
                         "イベント1の実行条件: RangeError: Maximum call stack size exceeded.",
                         false, -1});
    }
    return cases;
}

} // namespace runivo::test
