// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/shift_jis_pairs.h"

#include <gtest/gtest.h>
#include <set>

namespace runivo {
namespace {

// The lead bytes whose pair with a 0x5C second byte the browser's Shift_JIS decoder has no
// character for: rows that JIS X 0208 and the vendors' extensions leave empty, and 0xFC
// after its last character (0xFC 0x4B). Every other lead byte reads 0x5C as part of one.
TEST(ShiftJisReadsPair, EveryLeadByteWithA5CSecondByte) {
    const std::set<int> unread = {0x82, 0x85, 0x86, 0x88, 0xEB, 0xEC, 0xEF, 0xFC};
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0)
            continue;
        EXPECT_EQ(ShiftJisReadsPair(static_cast<unsigned char>(lead), 0x5C), !unread.contains(lead))
            << std::hex << lead;
    }
}

TEST(ShiftJisReadsPair, PairsAtTheEdgesOfTheTable) {
    struct Case {
        unsigned char lead;
        unsigned char trail;
        bool read;
    } const cases[] = {
        {0x81, 0x40, true},                       // the ideographic space, the first pointer
        {0x81, 0xAD, false},                      // the gap after the first 108 symbols of row 2
        {0x81, 0xB8, true},                       // ∈, after it
        {0x84, 0xBE, true},                       // the last box-drawing character
        {0x84, 0xBF, false}, {0x85, 0x40, false}, // rows 9 to 12
        {0x87, 0x9D, false},                      // past the NEC row 13
        {0x88, 0x9E, false}, {0x88, 0x9F, true},  // 亜, the first kanji
        {0x93, 0xFC, true},                       // 入
        {0x89, 0xFC, true},                       // 改
        {0x8A, 0xFC, true},                       // 棄
        {0xEE, 0xEC, true},                       // the NEC selection of IBM extensions ...
        {0xEE, 0xED, false},                      // ... and the gap after it
        {0xEE, 0xFC, true},  {0xF0, 0x40, true},  // user-defined, read as the Private Use Area
        {0xF9, 0xFC, true},  {0xFA, 0x40, true},  // IBM extensions
        {0xFC, 0x4B, true},  {0xFC, 0x4C, false}, {0x81, 0x7F, false}, // not a second byte
        {0x81, 0x3F, false}, {0x81, 0xFD, false}, {0xA0, 0x40, false}, // not a lead byte
        {0xB1, 0x40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftJisReadsPair(c.lead, c.trail), c.read)
            << std::hex << int{c.lead} << ' ' << int{c.trail};
}

} // namespace
} // namespace runivo
