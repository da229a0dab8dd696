// SPDX-License-Identifier: GPL-3.0-or-later
// Control characters shown as escapes on a terminal, at each edge of the ranges a terminal
// acts on: C0 and DEL as \xHH, C1 (U+0080 to U+009F, in UTF-8) as \u00HH; the characters
// beside them stay as they are.
#include "model/visible_controls.h"

#include <gtest/gtest.h>

namespace {

TEST(VisibleControls, EscapesExactlyTheControlCharacters) {
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"a\x1F"
         "b",
         "a\\x1Fb"},
        {"\x01\x09\x0A", "\\x01\\x09\\x0A"},
        {" ~", " ~"},
        {"\x7F", "\\x7F"},
        {"\xC2\x80", "\\u0080"},
        {"\xC2\x9F", "\\u009F"},
        {"\xC2\xA0", "\xC2\xA0"},
        {"\xC3\x80\xC2\xBF", "\xC3\x80\xC2\xBF"},
        {"\xE3\x81\x82", "\xE3\x81\x82"}, // あ
        {"x\xC2", "x\xC2"},               // cut short: nothing follows to make a C1
    };
    for (const auto& c : cases)
        EXPECT_EQ(runivo::VisibleControls(c.text), c.shown) << c.shown;
}

} // namespace
