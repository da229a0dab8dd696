// SPDX-License-Identifier: GPL-3.0-or-later
#include "action_choice.h"

namespace runivo {

// The order of these tests is the order of the returned list. Speed and acceleration count as
// missing only when both axes are off, so an event with just hasSpeedX set is not offered Speed
// again.
std::vector<ActionKind> MissingActions(const EventRecord& r) {
    std::vector<ActionKind> kinds;
    if (!r.hasMove)
        kinds.push_back(ActionKind::Move);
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

// The views point at string literals, so they stay valid for the whole run. A value outside the
// enumeration gives an empty view.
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

// With an initial size of 32 by 32, an event that sets 64 by 48 gives 64 by 48; without hasSize
// its own width and height are ignored.
BoxSize GridBoxSize(const EventRecord& r, std::int16_t initialWidth, std::int16_t initialHeight) {
    return r.hasSize ? BoxSize{r.width, r.height} : BoxSize{initialWidth, initialHeight};
}

// OK with both axes off clears both switches, after which MissingActions lists the action again.
void EditEventSpeed(EventRecord& r, BoxSize box, EntryOperations& dialogs) {
    const AxisEditResult result =
        dialogs.EditSpeed(r.speedX, r.speedY, box.width, box.height, r.hasSpeedX, r.hasSpeedY);
    if (result.accepted) {
        r.hasSpeedX = result.useX;
        r.hasSpeedY = result.useY;
    }
}

// The event's speed goes in by its stored values, whether or not its speed switches are on.
void EditEventAcceleration(EventRecord& r, BoxSize box, EntryOperations& dialogs) {
    const AxisEditResult result = dialogs.EditAcceleration(
        r.accelX, r.accelY, box.width, box.height, r.speedX, r.speedY, r.hasAccelX, r.hasAccelY);
    if (result.accepted) {
        r.hasAccelX = result.useX;
        r.hasAccelY = result.useY;
    }
}

// Apart from speed and acceleration, the switch takes the dialog's result unconditionally. A false
// result therefore turns off an action that was already on, so call this for actions the event
// does not have yet.
void AddActionThroughDialog(ActionKind kind, EventRecord& r, std::uint16_t frameTiming,
                            std::int16_t initialWidth, std::int16_t initialHeight,
                            EntryOperations& dialogs) {
    const BoxSize box = GridBoxSize(r, initialWidth, initialHeight);
    switch (kind) {
    case ActionKind::Move:
        r.hasMove = dialogs.EditStartPoint(r.posX, r.posY, box.width, box.height);
        break;
    case ActionKind::Speed:
        EditEventSpeed(r, box, dialogs);
        break;
    case ActionKind::Acceleration:
        EditEventAcceleration(r, box, dialogs);
        break;
    case ActionKind::AnimeSpeed:
        // The image count passed is that of the event's own list, narrowed to 16 bits.
        r.hasAnimeSpeed = dialogs.EditAnimeSpeed(r.animeSpeed, frameTiming,
                                                 static_cast<std::uint16_t>(r.images.size()));
        break;
    case ActionKind::Character:
        r.hasCharacter = dialogs.EditImageSet(r.images);
        break;
    case ActionKind::Size:
        r.hasSize = dialogs.EditImageSize(r.width, r.height);
        break;
    case ActionKind::Flag:
        r.hasFlag = dialogs.EditFlag(r.flagOperation, r.flagValue);
        break;
    case ActionKind::End:
        r.hasEnd = dialogs.EditEndType(r.endErase);
        break;
    }
}

} // namespace runivo
