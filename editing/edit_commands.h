// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/entry_operations.h"
#include "model/anime_script.h"
#include "model/listing.h"

#include <optional>
#include <string_view>

namespace runivo {

// Creates an event: its conditions first, then one action through the chooser. Returns
// false, having done nothing at all, when the script already has ten events; otherwise the
// caller rebuilds the listing whether or not the event was kept.
bool CreateEvent(AnimeScript& script, EntryOperations& dialogs);

// Opens the dialog of the selected listing line (none, or its index) on the fields that
// line shows. The caller rebuilds the listing afterwards in every case.
void EditSelectedLine(AnimeScript& script, const ScriptListing& listing,
                      std::optional<int> selected, EntryOperations& dialogs);

// Deletes what the selected line stands for: one action, or the whole event at its header.
void DeleteSelectedItem(AnimeScript& script, const ScriptListing& listing,
                        std::optional<int> selected);

// What the selected line allows: the caption of the edit button (UTF-8) and whether the
// edit and delete commands act on it.
struct LineCommands {
    std::string_view editCaption;
    bool editActs = false;
    bool deleteActs = false;
    friend bool operator==(const LineCommands&, const LineCommands&) = default;
};

// The commands of the selected line (none, or its index), as the main window's buttons show
// them. Nothing for a line whose tag cannot be read or names record 0: the buttons then
// stay as they are.
std::optional<LineCommands> CommandsOfLine(const ScriptListing& listing,
                                           std::optional<int> selected);

} // namespace runivo
