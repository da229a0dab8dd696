// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_roles.h"

#include <algorithm>
#include <iterator>

namespace runivo {

namespace {

// Maps a listing line to its role: the dialog it opens, its button caption, its step name and
// whether it can be deleted. The role depends on the line's kind together with whether it stands
// in the initial settings or in an event. RoleOf scans one constant table for that pair, so the
// edit commands and the button states draw on the same rows.
struct RoleRow {
    LineKind kind;
    bool initialSettings; // record 0, or an event's record
    LineRole role;
};

constexpr std::string_view kEdit = "編集";

// Every line the listing writes, in its order: the one place that says what a line means.
constexpr RoleRow kRoles[] = {
    {LineKind::SettingsFrame, true, {LineDialog::None, kEdit, "初期設定を変更", false}},
    {LineKind::Character, true, {LineDialog::Action, kEdit, "キャラクタの画像を変更", false}},
    {LineKind::Size, true, {LineDialog::Action, kEdit, "サイズを変更", false}},
    {LineKind::Move, true, {LineDialog::Action, kEdit, "開始位置を変更", false}},
    {LineKind::Speed, true, {LineDialog::Action, kEdit, "初期速度を変更", false}},
    {LineKind::Acceleration, true, {LineDialog::Action, kEdit, "初期加速度を変更", false}},
    {LineKind::FrameTiming,
     true,
     {LineDialog::FrameTiming, kEdit, "フレームタイミングを変更", false}},
    {LineKind::AnimeSpeed, true, {LineDialog::Action, kEdit, "アニメスピードを変更", false}},

    {LineKind::Header, false, {LineDialog::None, kEdit, "を変更", true}},
    {LineKind::Condition, false, {LineDialog::Condition, "条件変更", "の条件を変更", false}},
    {LineKind::Program, false, {LineDialog::Chooser, "追加", "のプログラムを変更", false}},
    {LineKind::Move, false, {LineDialog::Action, kEdit, "を編集", true}},
    {LineKind::Speed, false, {LineDialog::Action, kEdit, "を編集", true}},
    {LineKind::Acceleration, false, {LineDialog::Action, kEdit, "を編集", true}},
    {LineKind::AnimeSpeed, false, {LineDialog::Action, kEdit, "を編集", true}},
    {LineKind::Character, false, {LineDialog::Action, kEdit, "を編集", true}},
    {LineKind::Size, false, {LineDialog::Action, kEdit, "を編集", true}},
    {LineKind::Flag, false, {LineDialog::Action, kEdit, "を編集", true}},
    {LineKind::End, false, {LineDialog::Action, kEdit, "を編集", true}},
};

} // namespace

const LineRole* RoleOf(const LineTarget& target) {
    const bool initialSettings = target.record == 0;
    const auto* row = std::find_if(std::begin(kRoles), std::end(kRoles), [&](const RoleRow& r) {
        // Both parts must match, because kinds such as Move have two rows. Move in record 0 gives
        // "開始位置を変更" and cannot be deleted; in record 3 it gives "を編集" and can.
        return r.kind == target.kind && r.initialSettings == initialSettings;
    });
    // The pointer refers to the constant table, so it stays valid for the whole run and callers do
    // not own it. Header in record 0 has no row and gives nullptr.
    return row == std::end(kRoles) ? nullptr : &row->role;
}

} // namespace runivo
