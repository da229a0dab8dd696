// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_file.h"

#include "cp932.h"
#include "file_errors.h"
#include "safe_file.h"

#include <algorithm>
#include <cstring>

namespace runivo {

namespace {

// The file's head, then the twelve event records.
constexpr std::size_t kFrameTimingOffset = 0;
constexpr std::size_t kEventCountOffset = 2;
constexpr std::size_t kRecordsOffset = 3;

// Within one event record.
constexpr std::size_t kCombinatorOffset = 0;
// The three bytes before this one hold the combinator as a length byte and room for two bytes of
// text, so a longer combinator would run into the run count.
constexpr std::size_t kRunCountOffset = 3;
constexpr std::size_t kConditionsOffset = 4;
constexpr std::size_t kConditionRowSize = 13;
// Each position slot is 11 bytes, a length byte and ten of text: 56 + 11 = 67 for y, and 67 + 11 =
// 78, where the width begins.
constexpr std::size_t kPosXOffset = 56;
constexpr std::size_t kPosYOffset = 67;
constexpr std::size_t kWidthOffset = 78;
constexpr std::size_t kHeightOffset = 79;
constexpr std::size_t kSpeedXOffset = 80;
constexpr std::size_t kSpeedYOffset = 82;
constexpr std::size_t kAccelXOffset = 84;
constexpr std::size_t kAccelYOffset = 86;
constexpr std::size_t kFlagValueOffset = 88;
constexpr std::size_t kAnimeSpeedOffset = 90;
constexpr std::size_t kFlagOperationOffset = 91;
constexpr std::size_t kEndEraseOffset = 92;
// One byte per entry of kSwitches, 93 to 102. The image count follows at 103, so an eleventh
// switch would overwrite it, and reordering kSwitches would change the meaning of existing files.
constexpr std::size_t kSwitchesOffset = 93;
constexpr std::size_t kImageCountOffset = 103;
constexpr std::size_t kImageNamesOffset = 104;
constexpr std::size_t kImageNameSlot = kMaxStoredImageName + 1;

// Within one condition row.
constexpr std::size_t kVariableOffset = 0;
constexpr std::size_t kValueOffset = 1;
constexpr std::size_t kComparisonOffset = 12;

// These checks tie the offsets to the sizes declared elsewhere: a changed record count, name
// length or number of conditions stops the build instead of shifting every later field in the
// file.
static_assert(kRecordsOffset + kRecordCount * kFileEventRecordSize == kScriptFileSize);
static_assert(kImageNamesOffset + kMaxStoredImages * kImageNameSlot == kFileEventRecordSize);
static_assert(kConditionsOffset +
                  std::tuple_size_v<decltype(EventRecord::conditions)> * kConditionRowSize ==
              kPosXOffset);
static_assert(kComparisonOffset + 1 == kConditionRowSize);

// The ten switches in their stored order.
constexpr bool EventRecord::*kSwitches[] = {
    &EventRecord::hasMove,       &EventRecord::hasSpeedX, &EventRecord::hasSpeedY,
    &EventRecord::hasAccelX,     &EventRecord::hasAccelY, &EventRecord::hasSize,
    &EventRecord::hasAnimeSpeed, &EventRecord::hasEnd,    &EventRecord::hasCharacter,
    &EventRecord::hasFlag,
};

// A view of one fixed-size part of the record (the head, an event record, a condition row);
// offsets count from its start.
template <typename Byte> struct Slot {
    // Not owned, and no method checks an offset against the end of the part. A const Slot still
    // writes through this pointer; it is a const Byte, as in decoding, that rules the put methods
    // out.
    Byte* bytes;

    Slot part(std::size_t at) const { return {bytes + at}; }

    auto u8(std::size_t at) const { return bytes[at]; }
    // Low byte first, whatever the machine's own byte order: the bytes 2C 01 give 0x012C, which is
    // 300.
    std::uint16_t u16(std::size_t at) const {
        return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    }
    std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }

    void put8(std::size_t at, unsigned value) const {
        bytes[at] = static_cast<std::uint8_t>(value);
    }
    void put16(std::size_t at, unsigned value) const {
        bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }

    // Length byte then the text; the rest of the slot stays as it is (zero).
    void putText(std::size_t at, std::string_view text, std::size_t capacity) const {
        // This length is both the stored length byte and the size of the copy, so it has to stay
        // within the capacity, or the copy would reach into the next field.
        const std::size_t length = cp932::WholeCharPrefixLength(text, capacity);
        bytes[at] = static_cast<std::uint8_t>(length);
        std::memcpy(bytes + at + 1, text.data(), length);
    }
    // A stored length above the slot's capacity is read as the capacity.
    std::string_view text(std::size_t at, std::size_t capacity) const {
        // The clamp keeps a damaged length byte from reaching into the next field: 200 in a
        // position slot reads as 10. The view points into the record and lasts only as long as
        // those bytes.
        const std::size_t length = std::min<std::size_t>(bytes[at], capacity);
        return {reinterpret_cast<const char*>(bytes + at + 1), length};
    }
};

template <typename Byte> Slot<Byte> EventSlot(Byte* record, std::size_t i) {
    return {record + kRecordsOffset + i * kFileEventRecordSize};
}

template <typename Byte> Slot<Byte> ConditionRow(Slot<Byte> event, std::size_t c) {
    // With rows of 13 bytes, row 0 starts at 4 and row 3 at 43, ending at 56 where the x position
    // begins.
    return event.part(kConditionsOffset + c * kConditionRowSize);
}

// Expects `out` to be zeroed, since unused text bytes and unused image slots are not written. Any
// change here needs its counterpart in DecodeRecord, which reads the same offsets.
void EncodeRecord(const EventRecord& r, Slot<std::uint8_t> out) {
    out.putText(kCombinatorOffset, r.combinator.view(), decltype(r.combinator)::kCapacity);
    out.put8(kRunCountOffset, r.runCount);
    for (std::size_t c = 0; c < r.conditions.size(); ++c) {
        const Slot<std::uint8_t> row = ConditionRow(out, c);
        row.put8(kVariableOffset, r.conditions[c].variable);
        row.putText(kValueOffset, r.conditions[c].value.view(),
                    decltype(Condition::value)::kCapacity);
        row.put8(kComparisonOffset, r.conditions[c].comparison);
    }
    out.putText(kPosXOffset, r.posX.view(), PositionText::kCapacity);
    out.putText(kPosYOffset, r.posY.view(), PositionText::kCapacity);
    // Only the low byte of each size is stored and it is read back unsigned, so a size survives
    // saving and loading only from 0 to 255.
    out.put8(kWidthOffset, static_cast<std::uint16_t>(r.width) & 0xFF);
    out.put8(kHeightOffset, static_cast<std::uint16_t>(r.height) & 0xFF);
    // Signed values go out as their two's complement bits: -2 becomes 0xFFFE, stored as FE FF, and
    // s16 turns it back into -2.
    out.put16(kSpeedXOffset, static_cast<std::uint16_t>(r.speedX));
    out.put16(kSpeedYOffset, static_cast<std::uint16_t>(r.speedY));
    out.put16(kAccelXOffset, static_cast<std::uint16_t>(r.accelX));
    out.put16(kAccelYOffset, static_cast<std::uint16_t>(r.accelY));
    out.put16(kFlagValueOffset, static_cast<std::uint16_t>(r.flagValue));
    out.put8(kAnimeSpeedOffset, r.animeSpeed);
    out.put8(kFlagOperationOffset, r.flagOperation);
    out.put8(kEndEraseOffset, r.endErase ? 1 : 0);
    for (std::size_t s = 0; s < std::size(kSwitches); ++s)
        out.put8(kSwitchesOffset + s, r.*kSwitches[s] ? 1 : 0);
    // The record has room for 8 names: a longer list keeps its first 8.
    const std::size_t count = std::min(r.images.size(), kMaxStoredImages);
    out.put8(kImageCountOffset, static_cast<unsigned>(count));
    for (std::size_t j = 0; j < count; ++j)
        out.putText(kImageNamesOffset + j * kImageNameSlot, r.images[j], kMaxStoredImageName);
}

void DecodeRecord(Slot<const std::uint8_t> in, EventRecord& r) {
    r.combinator = in.text(kCombinatorOffset, decltype(r.combinator)::kCapacity);
    r.runCount = in.u8(kRunCountOffset);
    for (std::size_t c = 0; c < r.conditions.size(); ++c) {
        const Slot<const std::uint8_t> row = ConditionRow(in, c);
        r.conditions[c].variable = row.u8(kVariableOffset);
        r.conditions[c].value = row.text(kValueOffset, decltype(Condition::value)::kCapacity);
        r.conditions[c].comparison = row.u8(kComparisonOffset);
    }
    r.posX = in.text(kPosXOffset, PositionText::kCapacity);
    r.posY = in.text(kPosYOffset, PositionText::kCapacity);
    r.width = in.u8(kWidthOffset);
    r.height = in.u8(kHeightOffset);
    r.speedX = in.s16(kSpeedXOffset);
    r.speedY = in.s16(kSpeedYOffset);
    r.accelX = in.s16(kAccelXOffset);
    r.accelY = in.s16(kAccelYOffset);
    r.flagValue = in.s16(kFlagValueOffset);
    r.animeSpeed = in.u8(kAnimeSpeedOffset);
    r.flagOperation = in.u8(kFlagOperationOffset);
    // Any nonzero byte counts as set, here and for the switches, though EncodeRecord writes only 0
    // or 1.
    r.endErase = in.u8(kEndEraseOffset) != 0;
    for (std::size_t s = 0; s < std::size(kSwitches); ++s)
        r.*kSwitches[s] = in.u8(kSwitchesOffset + s) != 0;
    // A stored count above the limit is cut to it, so the loop below cannot read names past the
    // end of the record.
    const std::size_t count = std::min<std::size_t>(in.u8(kImageCountOffset), kMaxStoredImages);
    // The record may already hold another script's names; without this the loaded ones would be
    // added after them.
    r.images.clear();
    r.images.reserve(count);
    for (std::size_t j = 0; j < count; ++j)
        r.images.emplace_back(in.text(kImageNamesOffset + j * kImageNameSlot, kMaxStoredImageName));
}

} // namespace

ScriptFileRecord EncodeScript(const AnimeScript& script) {
    // Zeroing the whole record gives the text slots their padding and makes equal scripts encode
    // to equal bytes.
    ScriptFileRecord record{};
    const Slot<std::uint8_t> head{record.data()};
    head.put16(kFrameTimingOffset, script.frameTiming);
    head.put8(kEventCountOffset, script.eventCount);
    for (std::size_t i = 0; i < kRecordCount; ++i)
        EncodeRecord(script.records[i], EventSlot(record.data(), i));
    return record;
}

void DecodeScript(std::span<const std::uint8_t, kScriptFileSize> record, AnimeScript& script) {
    const Slot<const std::uint8_t> head{record.data()};
    script.frameTiming = head.u16(kFrameTimingOffset);
    // Limits a damaged count to kMaxEvents. Every record before the spare one is decoded below,
    // including those beyond this count.
    script.eventCount = std::min<std::uint8_t>(head.u8(kEventCountOffset), kMaxEvents);
    // The spare slot stays as the caller reset it: removing an event copies it down.
    for (std::size_t i = 0; i < kSpareRecord; ++i)
        DecodeRecord(EventSlot(record.data(), i), script.records[i]);
}

Status WriteScriptFile(const std::string& path, const AnimeScript& script) {
    // The whole record is built in memory before the file is touched; WriteFileSafely then
    // replaces the old file only with a complete one.
    const ScriptFileRecord record = EncodeScript(script);
    return WriteFileSafely(
        path, std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
}

Status ReadScriptFile(const std::string& path, AnimeScript& script) {
    std::string bytes;
    // The limit is the exact script size and an overlong file is not refused, so bytes after the
    // record are ignored.
    if (Status status = ReadFileSafely(path, bytes, kScriptFileSize); !status.ok())
        return status;
    // Past this check `bytes` holds exactly kScriptFileSize bytes, which the fixed-size span below
    // requires. Until here `script` is unchanged, so a failed load leaves the caller's script as
    // it was.
    if (bytes.size() < kScriptFileSize)
        return ErrorStatus(kShortFileMessage);
    DecodeScript(std::span<const std::uint8_t, kScriptFileSize>(
                     reinterpret_cast<const std::uint8_t*>(bytes.data()), kScriptFileSize),
                 script);
    // Set only after a successful load, so a failed one keeps the previous name.
    script.fileName = path;
    return {};
}

} // namespace runivo
