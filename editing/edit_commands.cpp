// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_commands.h"

#include "editing/line_roles.h"
#include "editing/record_actions.h"

namespace runivo {

namespace {

// Carries out the editing commands: creating an event, editing the selected line and deleting what
// it stands for. Editing and deleting first look up the line's role. Changes go to a copy of the
// content, which is returned with a step name, so a cancelled dialog leaves the caller's content
// as it was. Record 0 holds the initial settings and events count from 1, so an event's number is
// also its index.
std::string EventName(int record) {
    return "イベント" + std::to_string(record);
}

// "イベント2", or "イベント2の速度変更" on an action's line, then `verb`.
std::string EventLineStep(const LineTarget& line, std::string_view verb) {
    // For record 2, a speed line with "を削除" gives "イベント2の速度変更を削除"; a header has no action and
    // gives "イベント2を削除".
    std::string name = EventName(line.record);
    if (const std::optional<ActionKind> action = ActionKindOf(line.kind))
        name.append("の").append(ActionItemText(*action));
    return name.append(verb);
}

std::optional<EditStep> StepIfChanged(std::string name, const ScriptContent& before,
                                      ScriptContent after) {
    // The whole contents are compared, so OK on unchanged values makes no step either.
    if (after == before)
        return std::nullopt;
    return EditStep{std::move(name), std::move(after)};
}

// A target the commands act on: a line of the initial settings or of an event in use.
const LineRole* ActingRole(const ScriptContent& content, const std::optional<LineTarget>& line) {
    // With 3 events, records 0 to 3 pass and 4 is refused. The kMaxEvents test bounds the index
    // into the records even when eventCount is larger.
    if (!line || line->record < 0 || line->record > content.eventCount || line->record > kMaxEvents)
        return nullptr;
    return RoleOf(*line);
}

// Runs the line's dialog on `after`; returns the step's name.
std::string RunLineDialog(const LineTarget& line, const LineRole& role, ScriptContent& after,
                          EntryOperations& dialogs) {
    EventRecord& r = after.records[static_cast<std::size_t>(line.record)];
    const EventRecord& initial = after.records[0];
    const bool initialSettings = line.record == 0;
    switch (role.dialog) {
    case LineDialog::None:
        break;
    case LineDialog::FrameTiming:
        dialogs.EditFrameTiming(after.frameTiming);
        break;
    case LineDialog::Condition:
        dialogs.EditCondition(r);
        break;
    case LineDialog::Chooser:
        // When the chosen action ends up switched off, as with speed accepted on neither axis,
        // control falls to the general name below. That name is used only if the dialog still
        // changed a value.
        if (const std::optional<ActionKind> added = AddActionThroughChooser(
                r, after.frameTiming, initial.width, initial.height, dialogs))
            return EventName(line.record) + "に" + std::string(ActionItemText(*added)) + "を追加";
        break;
    case LineDialog::Action:
        if (initialSettings) // every switch stays on: only the values come back
            EditAction(*ActionKindOf(line.kind), r,
                       {BoxSize{r.width, r.height}, after.frameTiming, false}, dialogs);
        else
            EditEventAction(*ActionKindOf(line.kind), r, after.frameTiming, initial.width,
                            initial.height, dialogs);
        break;
    }
    return initialSettings ? std::string(role.editStep) : EventLineStep(line, role.editStep);
}

} // namespace

std::optional<EditStep> CreateEvent(const ScriptContent& content, EntryOperations& dialogs) {
    if (content.eventCount >= kMaxEvents)
        return std::nullopt;
    ScriptContent after = content;
    // With 2 events k is 3. The count rises only in the copy, so cancelling the conditions drops
    // the new event with it.
    const int k = ++after.eventCount;
    EventRecord& record = after.records[static_cast<std::size_t>(k)];
    if (!dialogs.EditCondition(record))
        return std::nullopt;
    const EventRecord& initial = after.records[0];
    // The result is ignored: cancelling the chooser still creates the event, with its conditions
    // alone.
    AddActionThroughChooser(record, after.frameTiming, initial.width, initial.height, dialogs);
    return EditStep{EventName(k) + "を作成", std::move(after)};
}

std::optional<EditStep> EditSelectedLine(const ScriptContent& content,
                                         std::optional<LineTarget> line, EntryOperations& dialogs) {
    const LineRole* role = ActingRole(content, line);
    if (!role)
        return std::nullopt;
    ScriptContent after = content;
    std::string name = RunLineDialog(*line, *role, after, dialogs);
    return StepIfChanged(std::move(name), content, std::move(after));
}

std::optional<EditStep> DeleteSelectedItem(const ScriptContent& content,
                                           std::optional<LineTarget> line) {
    const LineRole* role = ActingRole(content, line);
    if (!role || !role->deletable)
        return std::nullopt;
    ScriptContent after = content;
    // Deletable rows belong to events only, so record 0 never gets here. For an action just the
    // switches change; its values stay in the record.
    if (const std::optional<ActionKind> action = ActionKindOf(line->kind))
        SetActionSwitches(after.records[static_cast<std::size_t>(line->record)], *action, {});
    else
        RemoveEvent(after, line->record); // the header
    return StepIfChanged(EventLineStep(*line, "を削除"), content, std::move(after));
}

std::optional<LineCommands> CommandsOfLine(const ScriptListing& listing,
                                           std::optional<int> selected) {
    if (!selected)
        return LineCommands{"編集", true, false};
    const std::optional<LineTarget> line = TargetOfLine(listing, selected);
    const LineRole* role = line ? RoleOf(*line) : nullptr;
    if (!role)
        return std::nullopt;
    // An event's header gives edit off and delete on; its condition line gives the reverse.
    return LineCommands{role->editCaption, role->dialog != LineDialog::None, role->deletable};
}

} // namespace runivo
