// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/numeric_field.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <string>

using namespace runivo;

// Pins how field text becomes a 32-bit integer and how that integer is cut to a narrower type.
// Text that is not a whole number reads as 0 through the filter but as no value through the strict
// conversion.
struct FilterCase {
    std::string text;
    std::int32_t expected;
};

class NumericFieldFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(NumericFieldFilterTest, ReadsTheWholeText) {
    EXPECT_EQ(NumericFieldFilter(GetParam().text), GetParam().expected) << GetParam().text;
}

// Leading spaces are skipped, but a trailing space or a leading tab spoils the text. A sign may
// precede "$", which marks hexadecimal. Eight significant hex digits are taken as a bit pattern,
// so $FFFFFFFF is -1, while a decimal beyond the signed range gives 0. Leading zeros do not count
// towards the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericFieldFilterTest,
    testing::Values(FilterCase{"", 0}, FilterCase{"   ", 0}, FilterCase{"-", 0}, FilterCase{"$", 0},
                    FilterCase{"-$", 0}, FilterCase{"  42", 42}, FilterCase{"42 ", 0},
                    FilterCase{"4 2", 0}, FilterCase{"\t42", 0}, FilterCase{"+7", 7},
                    FilterCase{"-7", -7}, FilterCase{"007", 7}, FilterCase{"-0", 0},
                    FilterCase{"$1F", 31}, FilterCase{"$1f", 31}, FilterCase{"-$10", -16},
                    FilterCase{"$FFFFFFFF", -1}, FilterCase{"$0FFFFFFFF", -1},
                    FilterCase{"$100000000", 0}, FilterCase{"-$80000000", INT32_MIN},
                    FilterCase{"1.5", 0}, FilterCase{"1e3", 0}, FilterCase{"12abc", 0},
                    FilterCase{"0x10", 0}, FilterCase{"2147483647", INT32_MAX},
                    FilterCase{"-2147483648", INT32_MIN}, FilterCase{"2147483648", 0},
                    FilterCase{"-2147483649", 0}, FilterCase{"0000000000002147483647", INT32_MAX},
                    FilterCase{"\x82\x4f\x82\x50", 0} /* full-width 0 and 1 */),
    [](const auto& info) { return runivo::test::CaseName(info.index, info.param.text); });

TEST(NumericFieldFilterTest, StrictConversionTellsTextFromZero) {
    EXPECT_EQ(StrictInteger("0"), 0);
    EXPECT_EQ(StrictInteger("250"), 250);
    // The filter returns 0 for this text as well as for "0"; only the empty optional separates
    // them.
    EXPECT_FALSE(StrictInteger("").has_value());
    EXPECT_FALSE(StrictInteger("250a").has_value());
}

TEST(Narrowing, WrapsInsteadOfClamping) {
    // Only the low bits survive: 300 - 256 = 44, and below, 40000 - 65536 = -25536.
    EXPECT_EQ(NarrowToU8(300), 44);
    EXPECT_EQ(NarrowToU8(-1), 255);
    EXPECT_EQ(NarrowTo16(40000), -25536);
    EXPECT_EQ(NarrowTo16(-32769), 32767);
    EXPECT_EQ(NarrowToU16(70000), 4464);
    EXPECT_EQ(NarrowToU16(-1), 65535);
}
