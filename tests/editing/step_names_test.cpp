// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the history's steps, as each editing command gives them for what it did on
// the line it acted on.
#include "editing/edit_commands.h"
#include "tests/support/case_name.h"
#include "tests/support/recording_entry_operations.h"
#include "tests/support/script_fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace runivo;
using runivo::test::RecordingEntryOperations;

namespace {

enum class Command { Create, Edit, Delete };

struct Case {
    const char* expected;
    Command command;
    LineTarget line;
    // What the dialogs answer, beyond the double's OK with its own values.
    std::function<void(RecordingEntryOperations&)> answers = [](RecordingEntryOperations&) {};
    // The script before the command, from the two-event fixture.
    std::function<void(ScriptContent&)> before = [](ScriptContent&) {};
};

class StepNameTest : public ::testing::TestWithParam<Case> {};

TEST_P(StepNameTest, NamesWhatTheUserDid) {
    const Case& c = GetParam();
    AnimeScript script = runivo::test::TwoEvents();
    c.before(script);
    RecordingEntryOperations dialogs;
    c.answers(dialogs);
    const std::optional<EditStep> step = c.command == Command::Create ? CreateEvent(script, dialogs)
                                         : c.command == Command::Edit
                                             ? EditSelectedLine(script, c.line, dialogs)
                                             : DeleteSelectedItem(script, c.line);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->name, c.expected);
}

LineTarget initial(LineKind kind) {
    return {kind, 0, 0};
}

void picks(RecordingEntryOperations& d, ActionKind kind, AxisEditResult axes = {true, true, true}) {
    d.picked = kind;
    d.axisAnswer = axes;
}

const Case kCases[] = {
    {"キャラクタの画像を変更", Command::Edit, initial(LineKind::Character)},
    {"サイズを変更", Command::Edit, initial(LineKind::Size)},
    {"開始位置を変更", Command::Edit, initial(LineKind::Move)},
    {"初期速度を変更", Command::Edit, initial(LineKind::Speed)},
    {"初期加速度を変更", Command::Edit, initial(LineKind::Acceleration)},
    {"フレームタイミングを変更", Command::Edit, initial(LineKind::FrameTiming)},
    {"アニメスピードを変更", Command::Edit, initial(LineKind::AnimeSpeed)},
    {"イベント2の条件を変更", Command::Edit, {LineKind::Condition, 2, 3}},
    {"イベント2の速度変更を編集", Command::Edit, {LineKind::Speed, 2, 0}},
    {"イベント1の終了を編集", Command::Edit, {LineKind::End, 1, 0}},
    // The chooser offers only missing actions: the one switched on is the one added.
    {"イベント2にフラグ変更を追加",
     Command::Edit,
     {LineKind::Program, 2, 0},
     [](RecordingEntryOperations& d) { picks(d, ActionKind::Flag); }},
    {"イベント2に加速度変更を追加",
     Command::Edit,
     {LineKind::Program, 2, 1},
     [](RecordingEntryOperations& d) {
         picks(d, ActionKind::Acceleration, {false, true, true});
     }},
    // OK in the acceleration dialog with both axes off keeps the action off but changes its
    // values.
    {"イベント2のプログラムを変更",
     Command::Edit,
     {LineKind::Program, 2, 0},
     [](RecordingEntryOperations& d) {
         picks(d, ActionKind::Acceleration, {false, false, true});
     },
     [](ScriptContent& s) { s.records[2].accelX = 9; }},
    {"イベント3を作成", Command::Create, {}},
    {"イベント2の速度変更を削除", Command::Delete, {LineKind::Speed, 2, 0}},
    {"イベント1の場所移動を削除", Command::Delete, {LineKind::Move, 1, 0}},
    {"イベント1を削除", Command::Delete, {LineKind::Header, 1, 0}},
};

// The expected names are Japanese, which GoogleTest's names cannot hold: a case is named
// for its command and the line it acted on.
std::string CommandAndLine(const Case& c) {
    const char* command = c.command == Command::Create ? "Create"
                          : c.command == Command::Edit ? "Edit"
                                                       : "Delete";
    return command + std::string(" record") + std::to_string(c.line.record) + " kind" +
           std::to_string(static_cast<int>(c.line.kind));
}

INSTANTIATE_TEST_SUITE_P(Commands, StepNameTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return runivo::test::CaseName(info.index, CommandAndLine(info.param));
});

} // namespace
