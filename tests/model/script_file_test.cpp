// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/script_file.h"
#include "tests/support/script_fixtures.h"

#include <gtest/gtest.h>

using namespace runivo;
using runivo::test::NewScript;

namespace {

// The header takes 3 bytes: two for the frame timing and one for the event count. A record takes
// 208: 104 bytes of fixed fields, then eight image names of 13 bytes, a length and up to 12
// characters. Slot 1 therefore starts at 211.
constexpr std::size_t recordStart(std::size_t slot) {
    return 3 + 208 * slot;
}

// DecodeScript fills in an existing script, so a new one is made for it first.
AnimeScript decoded(const ScriptFileRecord& record) {
    AnimeScript script = NewScript({});
    DecodeScript(record, script);
    return script;
}

// A record that uses every field with a value unlike its default.
EventRecord fullRecord(int seed) {
    EventRecord r = BlankRecord();
    r.combinator = "||";
    r.runCount = static_cast<std::uint8_t>(seed);
    // Seed 1 gives the variables 1 to 4, the texts "v10" to "v13" and the comparisons 1, 2, 3 and
    // 0. Neighbouring rows differ, so swapped rows would be noticed.
    for (int c = 0; c < 4; ++c)
        r.conditions[c] = Condition{static_cast<std::uint8_t>(c + seed % 3),
                                    ShortText<10>{"v" + std::to_string(seed * 10 + c)},
                                    static_cast<std::uint8_t>((c + seed) % 4)};
    r.posX = "w-" + std::to_string(seed);
    r.posY = "h/2+" + std::to_string(seed);
    // Width and height must stay within 0 to 255 here, because the file keeps one byte of each;
    // seed 11 gives a width of 211.
    r.width = static_cast<std::int16_t>(200 + seed);
    r.height = static_cast<std::int16_t>(seed);
    r.speedX = static_cast<std::int16_t>(-300 - seed);
    // Close to the upper end of 16 bits, as accelX is to the lower end, so that both bytes and the
    // sign matter. Seed 11 gives 32011, still below 32767.
    r.speedY = static_cast<std::int16_t>(32000 + seed);
    r.accelX = static_cast<std::int16_t>(-32768 + seed);
    r.accelY = static_cast<std::int16_t>(seed);
    r.flagValue = static_cast<std::int16_t>(-5 * seed);
    r.animeSpeed = static_cast<std::uint8_t>(250 - seed);
    r.flagOperation = FlagOperation::Set;
    r.endErase = seed % 2 == 0;
    r.hasMove = r.hasSpeedY = r.hasAccelY = r.hasAnimeSpeed = r.hasCharacter = true;
    // These two switches are on for odd seeds only, so neighbouring records differ in them.
    r.hasSize = r.hasFlag = seed % 2 == 1;
    // Seeds 1 to 8 give that many images, 8 being a full list, and seed 9 gives none. The longest
    // name, such as "img1_11.gif", has 11 bytes and fits into 12.
    for (int j = 0; j < seed % 9; ++j)
        r.images.push_back("img" + std::to_string(j) + "_" + std::to_string(seed) + ".gif");
    return r;
}

} // namespace

TEST(ScriptFileRecord, NewScriptLayout) {
    const ScriptFileRecord bytes = EncodeScript(NewScript({}));
    // The frame timing of 100 is stored low byte first, followed by the event count of zero.
    EXPECT_EQ(bytes[0], 100);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 0);

    // Everything the writer does not set is zero; this mask lists what it does set.
    std::array<bool, kScriptFileSize> meaningful{};
    meaningful[0] = meaningful[1] = meaningful[2] = true;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        const std::size_t at = recordStart(i);
        // Checks one byte and also marks it as covered, so that the final loop knows which bytes
        // remain.
        auto expectByte = [&](std::size_t offset, int value) {
            EXPECT_EQ(bytes[at + offset], value) << "record " << i << " offset " << offset;
            meaningful[at + offset] = true;
        };
        // Texts are stored as a length followed by their characters: here 2 and then "&&".
        expectByte(0, 2);
        expectByte(1, '&');
        expectByte(2, '&');
        expectByte(3, 1);
        // A condition takes 13 bytes: variable, text length, ten bytes of text and comparison. The
        // comparison, at 16 in the first row, is not listed here and so has to be zero.
        for (std::size_t row = 0; row < 4; ++row) {
            expectByte(4 + 13 * row, 7);
            expectByte(5 + 13 * row, 1);
            expectByte(6 + 13 * row, '0');
        }
        expectByte(56, 1);
        expectByte(57, '0');
        expectByte(67, 1);
        expectByte(68, '0');
        expectByte(78, 32);
        expectByte(79, 32);
        expectByte(90, 1);
        expectByte(92, 1);
        // Only record 0 of a new script has switches turned on; the other records have all ten
        // off.
        const bool initial = i == 0;
        for (std::size_t s = 93; s <= 102; ++s) {
            const bool on = initial && ((s >= 94 && s <= 97) || s == 101);
            expectByte(s, on ? 1 : 0);
        }
        expectByte(103, 0);
    }
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // This covers the unused room behind short texts and the empty image names as well, so
        // equal scripts give equal bytes.
        if (!meaningful[k]) {
            EXPECT_EQ(bytes[k], 0) << "byte " << k;
        }
    }
}

TEST(ScriptFileRecord, FieldsAreLittleEndianAtTheirOffsets) {
    AnimeScript script = NewScript({});
    script.frameTiming = 0xABCD;
    script.eventCount = 1;
    EventRecord& r = script.records[1];
    // Row 1 starts at 4 + 13 = 17, so its length is at 18, its text at 19 and 20, and its
    // comparison at 29.
    r.conditions[1] = Condition{ConditionVariable::Flag, ShortText<10>{"12"}, Comparison::NotEqual};
    // In two's complement -4 is 0xFFFC, stored as 0xFC and then 0xFF.
    r.speedX = -4;
    r.speedY = 0x1234;
    r.accelX = -2;
    r.accelY = 3;
    r.flagValue = -5;
    r.animeSpeed = 9;
    r.flagOperation = FlagOperation::Decrement;
    r.endErase = false;
    r.hasMove = r.hasFlag = true;
    // The names start at 104 and 117. The second one's last letter is at 123, and the length of
    // the unused third, at 130, is zero.
    r.images = {"a.gif", "bb.gif"};

    const ScriptFileRecord bytes = EncodeScript(script);
    EXPECT_EQ(bytes[0], 0xCD);
    EXPECT_EQ(bytes[1], 0xAB);
    EXPECT_EQ(bytes[2], 1);
    const std::size_t at = recordStart(1);
    const std::pair<std::size_t, int> expected[] = {
        {17, 6},    {18, 2},    {19, '1'},  {20, '2'},  {29, 3},    {80, 0xFC}, {81, 0xFF},
        {82, 0x34}, {83, 0x12}, {84, 0xFE}, {85, 0xFF}, {86, 3},    {87, 0},    {88, 0xFB},
        {89, 0xFF}, {90, 9},    {91, 1},    {92, 0},    {93, 1},    {102, 1},   {103, 2},
        {104, 5},   {105, 'a'}, {117, 6},   {118, 'b'}, {123, 'f'}, {130, 0},
    };
    for (const auto& [offset, value] : expected)
        EXPECT_EQ(bytes[at + offset], value) << "offset " << offset;
}

TEST(ScriptFileRecord, SizeKeepsOnlyItsLowByte) {
    // 300 is 256 + 44 and comes back as 44; -1 has the low byte 0xFF and comes back as 255, since
    // the byte is read without a sign.
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {300, 44}, {-1, 255}, {255, 255}, {0, 0}};
    for (const auto& [stored, read] : cases) {
        AnimeScript script = NewScript({});
        script.records[0].width = stored;
        script.records[3].height = stored;
        const AnimeScript back = decoded(EncodeScript(script));
        EXPECT_EQ(back.records[0].width, read) << stored;
        EXPECT_EQ(back.records[3].height, read) << stored;
    }
}

TEST(ScriptFileRecord, RoundTripKeepsEveryField) {
    AnimeScript script = NewScript({});
    // The largest value that the two bytes can hold.
    script.frameTiming = 65535;
    script.eventCount = 10;
    // Slot 11 is left blank on purpose: the reader blanks the spare record, so data put there
    // would not come back.
    for (int i = 0; i <= 10; ++i)
        script.records[i] = fullRecord(i + 1);
    const AnimeScript back = decoded(EncodeScript(script));
    EXPECT_EQ(back.frameTiming, script.frameTiming);
    EXPECT_EQ(back.eventCount, script.eventCount);
    for (int i = 0; i < kRecordCount; ++i)
        EXPECT_EQ(back.records[i], script.records[i]) << "record " << i;
}

TEST(ScriptFileRecord, WriterFitsImageListsIntoEightNamesOfTwelveBytes) {
    AnimeScript script = NewScript({});
    ImageList names;
    // Eleven names, three more than a record can store; the last three are dropped.
    for (int j = 0; j < 11; ++j)
        names.push_back("n" + std::to_string(j));
    names[0] = "abcdefghijklmno";     // 15 bytes
    // Eleven letters and a two-byte character make 13 bytes. A cut at 12 would leave half the
    // character, so the whole character goes and 11 bytes remain.
    names[1] = "abcdefghijk\x82\xA0"; // a two-byte character on bytes 12 and 13
    script.records[0].images = names;
    const AnimeScript back = decoded(EncodeScript(script));
    ImageList expected(names.begin(), names.begin() + 8);
    expected[0] = "abcdefghijkl";
    expected[1] = "abcdefghijk";
    EXPECT_EQ(back.records[0].images, expected);
}

TEST(ScriptFileRecord, ReaderCutsWhatTheWriterCannotProduce) {
    ScriptFileRecord bytes = EncodeScript(NewScript({}));
    // More events than there are slots for; the reader lowers the count to 10.
    bytes[2] = 200; // event count
    const std::size_t r1 = recordStart(1);
    bytes[r1 + 0] = 255; // combinator length
    bytes[r1 + 1] = '|';
    bytes[r1 + 2] = '|';
    // The eleventh letter lands on offset 16, the comparison byte of this row. A reader that
    // trusted the length would take that byte into the text.
    bytes[r1 + 5] = 11; // first condition value, capacity 10
    for (std::size_t k = 0; k < 11; ++k)
        bytes[r1 + 6 + k] = static_cast<std::uint8_t>('a' + k);
    // The room behind the "0" holds zero bytes, and the size of 10 expected below shows that the
    // reader goes by the limited length and does not stop at a zero.
    bytes[r1 + 56] = 200; // posX
    bytes[r1 + 103] = 50; // image count
    for (std::size_t j = 0; j < 8; ++j) {
        bytes[r1 + 104 + 13 * j] = 13; // one past the name capacity
        for (std::size_t k = 1; k <= 12; ++k)
            bytes[r1 + 104 + 13 * j + k] = static_cast<std::uint8_t>('A' + j);
    }
    // The spare slot stays blank whatever the file holds there.
    bytes[recordStart(11) + 93] = 1;
    // Together with the switch set above, this would make the spare record differ from a blank one
    // if the reader took it from the file.
    bytes[recordStart(11) + 103] = 3;

    const AnimeScript script = decoded(bytes);
    EXPECT_EQ(script.eventCount, 10);
    const EventRecord& r = script.records[1];
    EXPECT_EQ(r.combinator, std::string_view("||"));
    EXPECT_EQ(r.conditions[0].value, std::string_view("abcdefghij"));
    EXPECT_EQ(r.posX.size(), 10u);
    ASSERT_EQ(r.images.size(), 8u);
    // The eighth name was filled with 'A' + 7, which is 'H', and its length of 13 is cut to 12.
    EXPECT_EQ(r.images[7], std::string(12, 'H'));
    EXPECT_EQ(script.records[kSpareRecord], BlankRecord());
}

TEST(ScriptFileRecord, ReaderTakesCodesAndSwitchesAsStored) {
    ScriptFileRecord bytes = EncodeScript(NewScript({}));
    const std::size_t r2 = recordStart(2);
    bytes[r2 + 4] = 200; // condition variable
    // The comparison is the last byte of the first condition: 4 + 12 = 16.
    bytes[r2 + 16] = 9;  // comparison
    bytes[r2 + 91] = 77; // flag operation
    bytes[r2 + 100] = 5; // any non-zero byte is true
    const AnimeScript script = decoded(bytes);
    // Codes are passed through without a range check, so code that uses a decoded script must cope
    // with values outside the named ones.
    EXPECT_EQ(script.records[2].conditions[0].variable, 200);
    EXPECT_EQ(script.records[2].conditions[0].comparison, 9);
    EXPECT_EQ(script.records[2].flagOperation, 77);
    EXPECT_TRUE(script.records[2].hasEnd);
}
