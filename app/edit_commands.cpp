// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_commands.h"

#include "dialogs/action_choice.h"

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

std::uint16_t ImageCount(const EventRecord& r) {
    return static_cast<std::uint16_t>(r.images.size());
}

// Record 0 holds the initial settings. The dialogs get references into it, so what they change
// lands straight in the script; their results are not looked at here.
void EditInitialSettings(AnimeScript& script, int line, EntryOperations& dialogs) {
    EventRecord& r = script.records[0];
    switch (line) {
    case CharacterLine:
        dialogs.EditImageSet(r.images);
        break;
    case SizeLine:
        dialogs.EditImageSize(r.width, r.height);
        break;
    case StartPositionLine:
        // The initial record's own size is the box here; events take theirs from GridBoxSize.
        dialogs.EditStartPoint(r.posX, r.posY, r.width, r.height);
        break;
    case SpeedLine:
        // The initial settings always have both speeds; only the values come back.
        dialogs.EditSpeed(r.speedX, r.speedY, r.width, r.height, r.hasSpeedX, r.hasSpeedY);
        break;
    case AccelerationLine:
        dialogs.EditAcceleration(r.accelX, r.accelY, r.width, r.height, r.speedX, r.speedY,
                                 r.hasAccelX, r.hasAccelY);
        break;
    case FrameTimingLine:
        dialogs.EditFrameTiming(script.frameTiming);
        break;
    case AnimeSpeedLine:
        dialogs.EditAnimeSpeed(r.animeSpeed, script.frameTiming, ImageCount(r));
        break;
    default: // "初期設定" and the empty line open nothing
        break;
    }
}

// Uses tag.record as an index without checking it, so the tag must have come through EventTag.
void EditEventLine(AnimeScript& script, const LineTag& tag, EntryOperations& dialogs) {
    EventRecord& r = script.records[static_cast<std::size_t>(tag.record)];
    const EventRecord& initial = script.records[0];
    const BoxSize box = GridBoxSize(r, initial.width, initial.height);
    switch (tag.kind) {
    case LineKind::Condition:
        dialogs.EditCondition(r);
        break;
    case LineKind::Move:
        dialogs.EditStartPoint(r.posX, r.posY, box.width, box.height);
        break;
    case LineKind::Speed:
        EditEventSpeed(r, box, dialogs);
        break;
    case LineKind::Acceleration:
        EditEventAcceleration(r, box, dialogs);
        break;
    case LineKind::AnimeSpeed:
        // Only the speed belongs to the event; the frame timing is the script's and is passed
        // along for the dialog to work with.
        dialogs.EditAnimeSpeed(r.animeSpeed, script.frameTiming, ImageCount(r));
        break;
    case LineKind::Character:
        dialogs.EditImageSet(r.images);
        break;
    case LineKind::Size:
        dialogs.EditImageSize(r.width, r.height);
        break;
    case LineKind::Flag:
        dialogs.EditFlag(r.flagOperation, r.flagValue);
        break;
    case LineKind::End:
        dialogs.EditEndType(r.endErase);
        break;
    case LineKind::Program:
        dialogs.ChooseAction(r, script.frameTiming, initial.width, initial.height);
        break;
    case LineKind::Header:
        break;
    }
}

// A tag names an event in use; anything else (a foreign or stale tag) opens nothing.
std::optional<LineTag> EventTag(const AnimeScript& script, const ScriptListing& listing,
                                std::optional<int> selected) {
    if (!selected)
        return std::nullopt;
    const std::optional<LineTag> tag = TagOfLine(listing, *selected);
    // Record 0 is the initial settings, so events start at 1: with eventCount 3, records 1 to 3
    // pass and 0 or 4 is refused. The test against kMaxEvents bounds the index whatever eventCount
    // says.
    if (!tag || tag->record < 1 || tag->record > script.eventCount || tag->record > kMaxEvents)
        return std::nullopt;
    return tag;
}

constexpr std::string_view kEdit = "編集";
constexpr std::string_view kChangeConditions = "条件変更";
constexpr std::string_view kAdd = "追加";

} // namespace

// Returns false only when the script is full. A cancelled condition dialog still gives true, so
// the result does not tell whether an event was added.
bool CreateEvent(AnimeScript& script, EntryOperations& dialogs) {
    if (script.eventCount >= kMaxEvents)
        return false;
    // The raised count is also the new event's index, as record 0 is not an event: going from 2
    // events to 3 fills record 3.
    const int k = ++script.eventCount;
    EventRecord& record = script.records[static_cast<std::size_t>(k)];
    if (dialogs.EditCondition(record)) {
        const EventRecord& initial = script.records[0];
        // The event is already counted here and stays, whatever comes of choosing its action.
        dialogs.ChooseAction(record, script.frameTiming, initial.width, initial.height);
    } else {
        // Takes back the step made above, so the next CreateEvent uses the same slot.
        --script.eventCount;
    }
    return true;
}

void EditSelectedLine(AnimeScript& script, const ScriptListing& listing,
                      std::optional<int> selected, EntryOperations& dialogs) {
    if (!selected)
        return;
    // Must come before the tag lookup: EventTag would turn these lines away.
    if (*selected < kInitialSettingsLines) {
        EditInitialSettings(script, *selected, dialogs);
        return;
    }
    if (const std::optional<LineTag> tag = EventTag(script, listing, selected))
        EditEventLine(script, *tag, dialogs);
}

// An action is deleted by clearing its flag alone; the values it had stay in the record.
// Initial-settings lines drop out at EventTag, so they cannot be deleted.
void DeleteSelectedItem(AnimeScript& script, const ScriptListing& listing,
                        std::optional<int> selected) {
    const std::optional<LineTag> tag = EventTag(script, listing, selected);
    if (!tag)
        return;
    EventRecord& r = script.records[static_cast<std::size_t>(tag->record)];
    switch (tag->kind) {
    case LineKind::Move:
        r.hasMove = false;
        break;
    case LineKind::Speed:
        // The Speed kind covers both axes, so both are cleared together.
        r.hasSpeedX = r.hasSpeedY = false;
        break;
    case LineKind::Acceleration:
        r.hasAccelX = r.hasAccelY = false;
        break;
    case LineKind::AnimeSpeed:
        r.hasAnimeSpeed = false;
        break;
    case LineKind::Character:
        r.hasCharacter = false;
        break;
    case LineKind::Size:
        r.hasSize = false;
        break;
    case LineKind::Flag:
        r.hasFlag = false;
        break;
    case LineKind::End:
        r.hasEnd = false;
        break;
    case LineKind::Header:
        RemoveEvent(script, tag->record);
        break;
    // These lines cannot be deleted, which matches the false last value CommandsOfLine gives them.
    case LineKind::Condition:
    case LineKind::Program:
        break;
    }
}

// An empty result is for a line that belongs to no event. Unlike EventTag, this does not see the
// script, so a record number beyond eventCount is not caught here but when the command runs.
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
        // EditEventLine opens nothing for a header, while DeleteSelectedItem removes the whole
        // event.
        return LineCommands{kEdit, false, true};
    default: // the action lines
        return LineCommands{kEdit, true, true};
    }
}

} // namespace runivo
