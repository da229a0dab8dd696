// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/entry_operations.h"
#include "model/anime_script.h"
#include "model/listing.h"

#include <optional>
#include <string>
#include <string_view>

namespace runivo {

// What an editing command did: the step's name in the user's words (UTF-8), for example
// "イベント3を作成" or "イベント2の速度変更を削除", and the content after it.
struct EditStep {
    std::string name;
    ScriptContent content;
    friend bool operator==(const EditStep&, const EditStep&) = default;
};

// Each command works on a copy of `content` and returns the step it made, or nothing when
// the content came out as it went in (a cancelled dialog, a line that opens nothing).

// Creates an event: its conditions first, then one action through the chooser. Nothing
// when the script already has ten events or the conditions were cancelled.
std::optional<EditStep> CreateEvent(const ScriptContent& content, EntryOperations& dialogs);

// Opens the dialog of the selected line (none, or its target) on the fields that line shows.
std::optional<EditStep> EditSelectedLine(const ScriptContent& content,
                                         std::optional<LineTarget> line, EntryOperations& dialogs);

// Deletes what the selected line stands for: one action, or the whole event at its header.
std::optional<EditStep> DeleteSelectedItem(const ScriptContent& content,
                                           std::optional<LineTarget> line);

// What the selected line allows: the caption of the edit button (UTF-8) and whether the
// edit and delete commands act on it.
struct LineCommands {
    std::string_view editCaption;
    bool editActs = false;
    bool deleteActs = false;
    friend bool operator==(const LineCommands&, const LineCommands&) = default;
};

// The commands of the selected line (none, or its index), as the main window's buttons show
// them. Nothing for an index past the listing's lines: the buttons then stay as they are.
std::optional<LineCommands> CommandsOfLine(const ScriptListing& listing,
                                           std::optional<int> selected);

} // namespace runivo
