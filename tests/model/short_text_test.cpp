// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cp932.h"
#include "model/short_text.h"

#include <gtest/gtest.h>

using namespace runivo;

struct CutCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string input;
    std::string expected;
};

class ShortTextCut : public testing::TestWithParam<CutCase> {};

// The constructor does the cutting. Nine digits and a double-byte character make 11 bytes; a cut
// at 10 would split the character, so nine remain. A lone lead byte in a text that fits is kept.
TEST_P(ShortTextCut, KeepsWholeCharactersWithinTheCapacity) {
    ShortText<10> text{GetParam().input};
    EXPECT_EQ(text.str(), GetParam().expected);
    EXPECT_LE(text.size(), 10u);
}

// "\x82\xa0" is a double-byte character; "\x83\x5c" one whose second byte is a backslash.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortTextCut,
    testing::Values(CutCase{"short", "w/2-16", "w/2-16"},
                    CutCase{"eleven", "12345678901", "1234567890"},
                    CutCase{"exact", "\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0",
                            "\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0"},
                    CutCase{"splitBacksOff", "123456789\x82\xa0", "123456789"},
                    CutCase{"loneLeadAtEnd", "12\x82", "12\x82"},
                    CutCase{"halfWidthKana", "\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb",
                            "\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba"}),
    [](const auto& info) { return info.param.name; });

TEST(Cp932, SeparatorNeverTakenFromASecondByte) {
    // "ソ" is 0x83 0x5C: a folder named with it must not be split there.
    const std::string path = "C:\\\x83\x5c\x83\x74\\Cat.gif";
    // "Cat.gif" has 7 bytes, so the result is the index where the file name starts.
    EXPECT_EQ(cp932::AfterLastSeparator(path, "\\:/"), path.size() - 7);
    // The only backslash here is a second byte, so no separator is found and the result is 0, the
    // start of the text.
    EXPECT_EQ(cp932::AfterLastSeparator("\x83\x5c", "\\"), 0u);
    EXPECT_EQ(cp932::AfterLastSeparator("a:b", "\\:"), 2u);
}
