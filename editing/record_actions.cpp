// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_actions.h"

#include <algorithm>
#include <optional>

namespace runivo {

namespace {

// Edits, adds and switches the actions of one record. A dialog writes the action's values straight
// into the record, and its result is turned into on/off switches that are applied afterwards. An
// action counts as present by its switches alone, whatever values the record holds. The chooser
// offers the actions that are missing, and the same test run after the dialog tells whether the
// chosen one was really added.
constexpr ActionSwitches kOn{true, true};

std::optional<ActionSwitches> OnWhenAccepted(bool accepted) {
    return accepted ? std::optional<ActionSwitches>(kOn) : std::nullopt;
}

// Accepting with both axes off gives a pair of false switches, which turns the action off;
// cancelling gives nothing, which leaves the switches alone. The two must stay distinct.
std::optional<ActionSwitches> AxesWhenAccepted(const AxisEditResult& result) {
    return result.accepted ? std::optional<ActionSwitches>({result.useX, result.useY})
                           : std::nullopt;
}

// The character size the grid dialogs draw for an event: its own when it sets one.
BoxSize GridBoxSize(const EventRecord& r, std::int16_t initialWidth, std::int16_t initialHeight) {
    // Width and height are taken as a pair: an event without its own size, in a script whose
    // initial size is 32 by 48, gets 32 by 48 whatever its own fields hold.
    return r.hasSize ? BoxSize{r.width, r.height} : BoxSize{initialWidth, initialHeight};
}

// The action's dialog on the record's fields; the switches OK leaves, or nothing on Cancel.
std::optional<ActionSwitches> RunActionDialog(ActionKind kind, EventRecord& r,
                                              const ActionSetting& setting,
                                              EntryOperations& dialogs) {
    const BoxSize box = setting.box;
    switch (kind) {
    case ActionKind::Move:
        return OnWhenAccepted(dialogs.EditStartPoint(r.posX, r.posY, box.width, box.height));
    case ActionKind::Speed:
        return AxesWhenAccepted(
            dialogs.EditSpeed(r.speedX, r.speedY, box.width, box.height, r.hasSpeedX, r.hasSpeedY));
    case ActionKind::Acceleration:
        // The start speed passed here is the record's own speed fields, whether or not its speed
        // switches are on.
        return AxesWhenAccepted(dialogs.EditAcceleration(r.accelX, r.accelY, box.width, box.height,
                                                         r.speedX, r.speedY, r.hasAccelX,
                                                         r.hasAccelY));
    case ActionKind::AnimeSpeed:
        return OnWhenAccepted(dialogs.EditAnimeSpeed(r.animeSpeed, setting.frameTiming,
                                                     static_cast<std::uint16_t>(r.images.size())));
    case ActionKind::Character:
        return OnWhenAccepted(dialogs.EditImageSet(r.images));
    case ActionKind::Size:
        return OnWhenAccepted(dialogs.EditImageSize(r.width, r.height));
    case ActionKind::Flag:
        return OnWhenAccepted(dialogs.EditFlag(r.flagOperation, r.flagValue));
    case ActionKind::End:
        return OnWhenAccepted(dialogs.EditEndType(r.endErase));
    }
    // Reached only for a kind the switch does not name; callers then treat it like a cancel.
    return std::nullopt;
}

} // namespace

// The order of these tests is the order in which the chooser lists the actions.
std::vector<ActionKind> MissingActions(const EventRecord& r) {
    std::vector<ActionKind> kinds;
    if (!r.hasMove)
        kinds.push_back(ActionKind::Move);
    // One axis is enough for the action to count as present: with only hasSpeedY on, speed is not
    // offered again and is changed through its own line.
    if (!r.hasSpeedX && !r.hasSpeedY)
        kinds.push_back(ActionKind::Speed);
    if (!r.hasAccelX && !r.hasAccelY)
        kinds.push_back(ActionKind::Acceleration);
    if (!r.hasAnimeSpeed)
        kinds.push_back(ActionKind::AnimeSpeed);
    if (!r.hasCharacter)
        kinds.push_back(ActionKind::Character);
    if (!r.hasSize)
        kinds.push_back(ActionKind::Size);
    if (!r.hasFlag)
        kinds.push_back(ActionKind::Flag);
    if (!r.hasEnd)
        kinds.push_back(ActionKind::End);
    return kinds;
}

// These texts serve both as chooser items and as parts of step names, so a change here shows in
// both.
std::string_view ActionItemText(ActionKind kind) {
    switch (kind) {
    case ActionKind::Move:
        return "場所移動";
    case ActionKind::Speed:
        return "速度変更";
    case ActionKind::Acceleration:
        return "加速度変更";
    case ActionKind::AnimeSpeed:
        return "アニメスピード変更";
    case ActionKind::Character:
        return "キャラクタ変更";
    case ActionKind::Size:
        return "サイズ変更";
    case ActionKind::Flag:
        return "フラグ変更";
    case ActionKind::End:
        return "終了";
    }
    return {};
}

std::vector<ActionItem> ChooserItems(const EventRecord& record) {
    std::vector<ActionItem> items;
    for (ActionKind kind : MissingActions(record))
        items.push_back({kind, ActionItemText(kind)});
    return items;
}

// Only speed and acceleration use both switches; the other kinds read on.x and ignore on.y. Values
// such as speedX are not touched, so switching an action off keeps them in the record.
void SetActionSwitches(EventRecord& r, ActionKind kind, ActionSwitches on) {
    switch (kind) {
    case ActionKind::Move:
        r.hasMove = on.x;
        break;
    case ActionKind::Speed:
        r.hasSpeedX = on.x;
        r.hasSpeedY = on.y;
        break;
    case ActionKind::Acceleration:
        r.hasAccelX = on.x;
        r.hasAccelY = on.y;
        break;
    case ActionKind::AnimeSpeed:
        r.hasAnimeSpeed = on.x;
        break;
    case ActionKind::Character:
        r.hasCharacter = on.x;
        break;
    case ActionKind::Size:
        r.hasSize = on.x;
        break;
    case ActionKind::Flag:
        r.hasFlag = on.x;
        break;
    case ActionKind::End:
        r.hasEnd = on.x;
        break;
    }
}

void EditAction(ActionKind kind, EventRecord& record, const ActionSetting& setting,
                EntryOperations& dialogs) {
    const std::optional<ActionSwitches> switches = RunActionDialog(kind, record, setting, dialogs);
    // On cancel the switches keep their state. With switchesFollow false, as for the initial
    // settings, OK keeps the new values but the returned switches are dropped.
    if (switches && setting.switchesFollow)
        SetActionSwitches(record, kind, *switches);
}

void EditEventAction(ActionKind kind, EventRecord& record, std::uint16_t frameTiming,
                     std::int16_t initialWidth, std::int16_t initialHeight,
                     EntryOperations& dialogs) {
    // The box size is worked out before the dialog opens, from the event's size switch as it
    // stands then.
    EditAction(kind, record, {GridBoxSize(record, initialWidth, initialHeight), frameTiming, true},
               dialogs);
}

std::optional<ActionKind> AddActionThroughChooser(EventRecord& record, std::uint16_t frameTiming,
                                                  std::int16_t initialWidth,
                                                  std::int16_t initialHeight,
                                                  EntryOperations& dialogs) {
    const std::optional<ActionKind> kind = dialogs.PickAction(ChooserItems(record));
    if (!kind)
        return std::nullopt;
    EditEventAction(*kind, record, frameTiming, initialWidth, initialHeight, dialogs);
    // Looks at the record again, since OK alone does not prove the action was added. If speed is
    // picked and accepted with both axes off, it is still missing and nothing is returned; with X
    // on, it has left the list and speed is returned.
    const std::vector<ActionKind> missing = MissingActions(record);
    if (std::find(missing.begin(), missing.end(), *kind) != missing.end())
        return std::nullopt;
    return kind;
}

} // namespace runivo
