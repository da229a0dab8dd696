// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_names.h"

#include "editing/action_dialogs.h"

#include <algorithm>

namespace runivo {

namespace {

// The initial-settings lines 1..7, named as their labels in the listing read.
std::string InitialSettingName(int line) {
    switch (line) {
    case 1:
        return "キャラクタの画像を変更";
    case 2:
        return "サイズを変更";
    case 3:
        return "開始位置を変更";
    case 4:
        return "初期速度を変更";
    case 5:
        return "初期加速度を変更";
    case 6:
        return "フレームタイミングを変更";
    case 7:
        return "アニメスピードを変更";
    default:
        return "初期設定を変更";
    }
}

std::string EventName(int record) {
    return "イベント" + std::to_string(record);
}

// Copies the view into a string of its own, because the callers join the result with `+`, which
// needs a std::string.
std::string ActionName(ActionKind kind) {
    return std::string(ActionItemText(kind));
}

// The action that the chooser switched on: the one missing before and present after.
std::optional<ActionKind> AddedAction(const EventRecord& before, const EventRecord& after) {
    // An action counts as added when it is in the first list and gone from the second. With speed
    // and size missing before and only speed missing after, the answer is size. If several had
    // gone, the first in chooser order would be returned.
    const std::vector<ActionKind> wasMissing = MissingActions(before);
    const std::vector<ActionKind> isMissing = MissingActions(after);
    for (ActionKind kind : wasMissing)
        if (std::find(isMissing.begin(), isMissing.end(), kind) == isMissing.end())
            return kind;
    return std::nullopt;
}

std::string EventLineName(const LineTag& tag, const AnimeScript& before, const AnimeScript& after) {
    const std::string event = EventName(tag.record);
    switch (tag.kind) {
    case LineKind::Condition:
        return event + "の条件を変更";
    case LineKind::Program: {
        // The event's number is also its index in `records`, with no shift by one, so event 2 is
        // read from `records[2]` in both scripts.
        const auto slot = static_cast<std::size_t>(tag.record);
        if (const auto added = AddedAction(before.records[slot], after.records[slot]))
            return event + "に" + ActionName(*added) + "を追加";
        // OK in the chooser's dialog that left the action off changed only its values.
        return event + "のプログラムを変更";
    }
    case LineKind::Header:
        return event + "を変更";
    default: // an action's line
        // `value()` throws when the kind has no action, so a new line kind that stands for no
        // action needs a case of its own above.
        return event + "の" + ActionName(ActionKindOf(tag.kind).value()) + "を編集";
    }
}

} // namespace

std::string StepName(const EditedItem& item, const AnimeScript& before, const AnimeScript& after) {
    switch (item.command) {
    // The new event takes the number that the count has after the command: going from 2 events to
    // 3 gives "イベント3を作成".
    case EditCommand::CreateEvent:
        return EventName(after.eventCount) + "を作成";
    case EditCommand::DeleteItem:
        if (!item.tag)
            break;
        if (item.tag->kind == LineKind::Header)
            return EventName(item.tag->record) + "を削除";
        if (const std::optional<ActionKind> action = ActionKindOf(item.tag->kind))
            return EventName(item.tag->record) + "の" + ActionName(*action) + "を削除";
        break;
    case EditCommand::EditLine:
        // The tag is tried before the index because a tagged line carries both; the other way
        // round, an event's line would be named as an initial setting.
        if (item.tag)
            return EventLineName(*item.tag, before, after);
        if (item.line)
            return InitialSettingName(*item.line);
        break;
    }
    return "スクリプトを変更";
}

} // namespace runivo
