// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the history's steps, from the command, the line it acted on and the
// document before and after.
#include "editing/step_names.h"
#include "tests/support/case_name.h"
#include "tests/support/script_fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace runivo;

namespace {

LineTag tag(int record, LineKind kind) {
    return {record, kind};
}

struct Case {
    const char* expected;
    EditedItem item;
    std::function<void(AnimeScript&)> change;
};

class StepNameTest : public ::testing::TestWithParam<Case> {};

TEST_P(StepNameTest, NamesWhatTheUserDid) {
    const Case& c = GetParam();
    const AnimeScript before = runivo::test::TwoEvents();
    AnimeScript after = before;
    c.change(after);
    EXPECT_EQ(StepName(c.item, before, after), c.expected);
}

const Case kCases[] = {
    {"キャラクタの画像を変更",
     {EditCommand::EditLine, 1, std::nullopt},
     [](AnimeScript& s) { s.records[0].images = {"b.gif"}; }},
    {"サイズを変更",
     {EditCommand::EditLine, 2, std::nullopt},
     [](AnimeScript& s) { s.records[0].width = 48; }},
    {"開始位置を変更",
     {EditCommand::EditLine, 3, std::nullopt},
     [](AnimeScript& s) { s.records[0].posX = "10"; }},
    {"初期速度を変更",
     {EditCommand::EditLine, 4, std::nullopt},
     [](AnimeScript& s) { s.records[0].speedX = 3; }},
    {"初期加速度を変更",
     {EditCommand::EditLine, 5, std::nullopt},
     [](AnimeScript& s) { s.records[0].accelY = 1; }},
    {"フレームタイミングを変更",
     {EditCommand::EditLine, 6, std::nullopt},
     [](AnimeScript& s) { s.frameTiming = 50; }},
    {"アニメスピードを変更",
     {EditCommand::EditLine, 7, std::nullopt},
     [](AnimeScript& s) { s.records[0].animeSpeed = 2; }},
    {"イベント2の条件を変更",
     {EditCommand::EditLine, 20, tag(2, LineKind::Condition)},
     [](AnimeScript& s) { s.records[2].runCount = 0; }},
    {"イベント2の速度変更を編集",
     {EditCommand::EditLine, 21, tag(2, LineKind::Speed)},
     [](AnimeScript& s) { s.records[2].speedX = 3; }},
    {"イベント1の終了を編集",
     {EditCommand::EditLine, 12, tag(1, LineKind::End)},
     [](AnimeScript& s) { s.records[1].endErase = false; }},
    // The chooser offers only missing actions: the one switched on is the one added.
    {"イベント2にフラグ変更を追加",
     {EditCommand::EditLine, 22, tag(2, LineKind::Program)},
     [](AnimeScript& s) {
         s.records[2].hasFlag = true;
         s.records[2].flagValue = 5;
     }},
    {"イベント2に加速度変更を追加",
     {EditCommand::EditLine, 22, tag(2, LineKind::Program)},
     [](AnimeScript& s) { s.records[2].hasAccelY = true; }},
    // OK in the acceleration dialog with both axes off keeps the action off but its values.
    {"イベント2のプログラムを変更",
     {EditCommand::EditLine, 22, tag(2, LineKind::Program)},
     [](AnimeScript& s) { s.records[2].accelX = 9; }},
    {"イベント3を作成",
     {EditCommand::CreateEvent, 4, std::nullopt},
     [](AnimeScript& s) { runivo::test::AddEvent(s); }},
    {"イベント2の速度変更を削除",
     {EditCommand::DeleteItem, 21, tag(2, LineKind::Speed)},
     [](AnimeScript& s) { s.records[2].hasSpeedX = false; }},
    {"イベント1を削除",
     {EditCommand::DeleteItem, 9, tag(1, LineKind::Header)},
     [](AnimeScript& s) { RemoveEvent(s, 1); }},
};

// The expected names are Japanese, which GoogleTest's names cannot hold: a case is named
// for its command and the line it acted on.
std::string CommandAndLine(const EditedItem& item) {
    const char* command = item.command == EditCommand::CreateEvent ? "CreateEvent"
                          : item.command == EditCommand::EditLine  ? "EditLine"
                                                                   : "DeleteItem";
    return item.line ? command + std::string("_line") + std::to_string(*item.line) : command;
}

INSTANTIATE_TEST_SUITE_P(Commands, StepNameTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return runivo::test::CaseName(info.index, CommandAndLine(info.param.item));
});

} // namespace
