// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/listing.h"

#include <cstdint>
#include <string_view>

namespace runivo {

// What editing a line opens.
enum class LineDialog : std::uint8_t {
    None,        // the titles, the empty lines and an event's header
    Action,      // the dialog of the line's action
    FrameTiming, // the frame timing's dialog
    Condition,   // the event's condition dialog
    Chooser,     // the action chooser, then the chosen action's dialog
};

// What a listing line means to the editing commands. Texts are UTF-8.
struct LineRole {
    LineDialog dialog;
    std::string_view editCaption; // the edit button's caption on the line
    // The name of the step an edit makes: the whole name on an initial-settings line; on an
    // event's line what follows "イベントN" (after "の" and the action's name on an action's
    // line).
    std::string_view editStep;
    bool deletable;
};

// The role of a line of the listing, or nullptr for a target no listing has (an event's
// kind in the initial settings, or the reverse).
const LineRole* RoleOf(const LineTarget& target);

} // namespace runivo
