// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/edit_commands.h"
#include "recording_entry_operations.h"

#include <sstream>
#include <string>

// A case's editing actions (edits.txt), run through the editing commands as the main
// window runs them. One action a line, '#' starts a comment:
//   pick ACTION   the action chooser's next answer (move, speed, acceleration, animespeed,
//                 character, size, flag, end); until then it answers Cancel
//   create        "イベント作成": the conditions' dialog, then the chooser
//   edit N        the dialog of listing line N (from 0, as in the list box), answered OK
//   delete N      "削除" on listing line N
// Every dialog answers OK with RecordingEntryOperations' values.
namespace runivo::test {

inline std::optional<ActionKind> ActionNamed(const std::string& name) {
    static const std::pair<const char*, ActionKind> kNames[] = {
        {"move", ActionKind::Move},
        {"speed", ActionKind::Speed},
        {"acceleration", ActionKind::Acceleration},
        {"animespeed", ActionKind::AnimeSpeed},
        {"character", ActionKind::Character},
        {"size", ActionKind::Size},
        {"flag", ActionKind::Flag},
        {"end", ActionKind::End},
    };
    for (const auto& [text, kind] : kNames)
        if (name == text)
            return kind;
    return std::nullopt;
}

// Runs the actions of `edits` on `script`; returns the first line it cannot read, or
// nothing when all ran.
inline std::optional<std::string> RunEdits(const std::string& edits, AnimeScript& script) {
    RecordingEntryOperations dialogs;
    std::istringstream lines(edits);
    std::string line;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command, argument;
        words >> command >> argument;
        if (command.empty())
            continue;
        ScriptListing listing;
        BuildListing(script, listing);
        const auto lineNumber = [&]() -> std::optional<int> {
            if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            return std::stoi(argument);
        }();
        const std::optional<LineTarget> target = TargetOfLine(listing, lineNumber);
        std::optional<EditStep> step;
        if (command == "pick" && ActionNamed(argument)) {
            dialogs.picked = ActionNamed(argument);
        } else if (command == "create" && argument.empty()) {
            step = CreateEvent(script, dialogs);
        } else if (command == "edit" && lineNumber) {
            step = EditSelectedLine(script, target, dialogs);
        } else if (command == "delete" && lineNumber) {
            step = DeleteSelectedItem(script, target);
        } else {
            return line;
        }
        if (step)
            static_cast<ScriptContent&>(script) = std::move(step->content);
    }
    return std::nullopt;
}

} // namespace runivo::test
