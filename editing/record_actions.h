// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/entry_operations.h"
#include "model/anime_script.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace runivo {

struct BoxSize {
    std::int16_t width;
    std::int16_t height;
};

// The actions an event does not have yet, in chooser order.
std::vector<ActionKind> MissingActions(const EventRecord& record);

// The chooser's item text of an action (UTF-8).
std::string_view ActionItemText(ActionKind kind);

// What the chooser lists for an event: its missing actions with their texts.
std::vector<ActionItem> ChooserItems(const EventRecord& record);

// An action's switches: both axes of a speed or an acceleration, `x` alone for the others.
struct ActionSwitches {
    bool x = false;
    bool y = false;
};

// Switches one action of a record on or off: the one place each action switch is set.
void SetActionSwitches(EventRecord& record, ActionKind kind, ActionSwitches on);

// Where an action's dialog runs: the character size its grid draws, the frame timing it
// shows, and whether the record's switches follow the dialog. The initial settings have
// every action for good, so their dialogs change values only.
struct ActionSetting {
    BoxSize box;
    std::uint16_t frameTiming;
    bool switchesFollow;
};

// Runs the dialog of one action on the record's own fields. When the switches follow, OK
// switches the action on (the speed and the acceleration: the axes that were on at OK);
// Cancel changes nothing. Every line of an action, in the initial settings or in an event,
// and every action the chooser adds, goes through here.
void EditAction(ActionKind kind, EventRecord& record, const ActionSetting& setting,
                EntryOperations& dialogs);

// Runs the dialog of one action on an event, its grid drawing the event's own size when it
// sets one, and switches the action as that dialog's result says: an action line's edit and
// the chooser's choice alike.
void EditEventAction(ActionKind kind, EventRecord& record, std::uint16_t frameTiming,
                     std::int16_t initialWidth, std::int16_t initialHeight,
                     EntryOperations& dialogs);

// The chooser on an event's missing actions, then the chosen action's dialog. Nothing
// changes when the chooser ends without a choice. Returns the action added: the one chosen,
// once its dialog has switched it on (OK in a speed's or an acceleration's dialog with both
// axes off changes its values and adds nothing).
std::optional<ActionKind> AddActionThroughChooser(EventRecord& record, std::uint16_t frameTiming,
                                                  std::int16_t initialWidth,
                                                  std::int16_t initialHeight,
                                                  EntryOperations& dialogs);

} // namespace runivo
