// SPDX-License-Identifier: GPL-3.0-or-later
#include "anime_script.h"

namespace runivo {

EventRecord BlankRecord() {
    return EventRecord{};
}

EventRecord InitialSettingsRecord() {
    EventRecord record;
    record.hasSpeedX = true;
    record.hasSpeedY = true;
    record.hasAccelX = true;
    record.hasAccelY = true;
    record.hasCharacter = true;
    return record;
}

void ResetScript(AnimeScript& script) {
    script.records[0] = InitialSettingsRecord();
    for (int i = 1; i < kRecordCount; ++i)
        script.records[i] = BlankRecord();
    script.frameTiming = 100;
    script.eventCount = 0;
    script.fileName.clear();
}

void RemoveEvent(ScriptContent& script, int k) {
    const int count = script.eventCount;
    if (k < 1 || k > count || count > kMaxEvents)
        return;
    for (int j = k; j <= count; ++j)
        script.records[j] = script.records[j + 1];
    script.eventCount = static_cast<std::uint8_t>(count - 1);
    // The spare slot is copied down, never from: keep it blank whatever a caller did to it.
    script.records[kSpareRecord] = BlankRecord();
}

} // namespace runivo
