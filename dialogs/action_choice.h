// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/entry_operations.h"
#include "model/anime_script.h"

#include <cstdint>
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

// The character size the grid dialogs draw: the event's own when it sets one.
BoxSize GridBoxSize(const EventRecord& record, std::int16_t initialWidth,
                    std::int16_t initialHeight);

// The speed and acceleration dialogs on an event: the axes that were on at OK become the
// event's switches; a cancelled dialog changes nothing.
void EditEventSpeed(EventRecord& record, BoxSize box, EntryOperations& dialogs);
void EditEventAcceleration(EventRecord& record, BoxSize box, EntryOperations& dialogs);

// Runs the dialog of a newly chosen action on the record's own fields and switches the
// action on as that dialog's result says.
void AddActionThroughDialog(ActionKind kind, EventRecord& record, std::uint16_t frameTiming,
                            std::int16_t initialWidth, std::int16_t initialHeight,
                            EntryOperations& dialogs);

} // namespace runivo
