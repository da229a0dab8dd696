// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_commands.h"

#include "editing/action_dialogs.h"

namespace runivo {

namespace {

// The initial-settings lines carry no tag: their number says what they show.
enum InitialLine {
    CharacterLine = 1,
    SizeLine = 2,
    StartPositionLine = 3,
    SpeedLine = 4,
    AccelerationLine = 5,
    FrameTimingLine = 6,
    AnimeSpeedLine = 7,
};

// The action each initial-settings line shows; none for the frame timing, the title and the
// empty line.
std::optional<ActionKind> InitialLineAction(int line) {
    switch (line) {
    case CharacterLine:
        return ActionKind::Character;
    case SizeLine:
        return ActionKind::Size;
    case StartPositionLine:
        return ActionKind::Move;
    case SpeedLine:
        return ActionKind::Speed;
    case AccelerationLine:
        return ActionKind::Acceleration;
    case AnimeSpeedLine:
        return ActionKind::AnimeSpeed;
    default:
        return std::nullopt;
    }
}

void EditInitialSettings(AnimeScript& script, int line, EntryOperations& dialogs) {
    if (line == FrameTimingLine) {
        dialogs.EditFrameTiming(script.frameTiming);
        return;
    }
    const std::optional<ActionKind> action = InitialLineAction(line);
    if (!action) // "初期設定" and the empty line open nothing
        return;
    EventRecord& r = script.records[0];
    // The initial settings keep every switch on: only the values come back.
    EditAction(*action, r, {BoxSize{r.width, r.height}, script.frameTiming, false}, dialogs);
}

void EditEventLine(AnimeScript& script, const LineTag& tag, EntryOperations& dialogs) {
    EventRecord& r = script.records[static_cast<std::size_t>(tag.record)];
    const EventRecord& initial = script.records[0];
    if (tag.kind == LineKind::Condition) {
        dialogs.EditCondition(r);
    } else if (tag.kind == LineKind::Program) {
        AddActionThroughChooser(r, script.frameTiming, initial.width, initial.height, dialogs);
    } else if (const std::optional<ActionKind> action = ActionKindOf(tag.kind)) {
        EditEventAction(*action, r, script.frameTiming, initial.width, initial.height, dialogs);
    } // the header opens nothing
}

// A tag names an event in use; anything else (a foreign or stale tag) opens nothing.
std::optional<LineTag> EventTag(const AnimeScript& script, const ScriptListing& listing,
                                std::optional<int> selected) {
    if (!selected)
        return std::nullopt;
    const std::optional<LineTag> tag = TagOfLine(listing, *selected);
    if (!tag || tag->record < 1 || tag->record > script.eventCount || tag->record > kMaxEvents)
        return std::nullopt;
    return tag;
}

constexpr std::string_view kEdit = "編集";
constexpr std::string_view kChangeConditions = "条件変更";
constexpr std::string_view kAdd = "追加";

} // namespace

bool CreateEvent(AnimeScript& script, EntryOperations& dialogs) {
    if (script.eventCount >= kMaxEvents)
        return false;
    const int k = ++script.eventCount;
    EventRecord& record = script.records[static_cast<std::size_t>(k)];
    if (dialogs.EditCondition(record)) {
        const EventRecord& initial = script.records[0];
        AddActionThroughChooser(record, script.frameTiming, initial.width, initial.height, dialogs);
    } else {
        --script.eventCount;
    }
    return true;
}

void EditSelectedLine(AnimeScript& script, const ScriptListing& listing,
                      std::optional<int> selected, EntryOperations& dialogs) {
    if (!selected)
        return;
    if (*selected < kInitialSettingsLines) {
        EditInitialSettings(script, *selected, dialogs);
        return;
    }
    if (const std::optional<LineTag> tag = EventTag(script, listing, selected))
        EditEventLine(script, *tag, dialogs);
}

void DeleteSelectedItem(AnimeScript& script, const ScriptListing& listing,
                        std::optional<int> selected) {
    const std::optional<LineTag> tag = EventTag(script, listing, selected);
    if (!tag)
        return;
    if (tag->kind == LineKind::Header) {
        RemoveEvent(script, tag->record);
        return;
    }
    // Condition and program lines delete nothing.
    if (const std::optional<ActionKind> action = ActionKindOf(tag->kind))
        SetActionSwitches(script.records[static_cast<std::size_t>(tag->record)], *action, {});
}

std::optional<LineCommands> CommandsOfLine(const ScriptListing& listing,
                                           std::optional<int> selected) {
    if (!selected)
        return LineCommands{kEdit, true, false};
    if (*selected == 0 || *selected == kInitialSettingsLines - 1)
        return LineCommands{kEdit, false, false}; // "初期設定" and the empty line
    if (*selected < kInitialSettingsLines)
        return LineCommands{kEdit, true, false};
    const std::optional<LineTag> tag = TagOfLine(listing, *selected);
    if (!tag || tag->record == 0)
        return std::nullopt;
    switch (tag->kind) {
    case LineKind::Condition:
        return LineCommands{kChangeConditions, true, false};
    case LineKind::Program:
        return LineCommands{kAdd, true, false};
    case LineKind::Header:
        return LineCommands{kEdit, false, true};
    default: // the action lines
        return LineCommands{kEdit, true, true};
    }
}

} // namespace runivo
