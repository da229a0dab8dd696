// SPDX-License-Identifier: GPL-3.0-or-later
// The new page's file, which both programs write from the same lines.
#include "codec/page_file.h"
#include "generator/generate_script.h"
#include "tests/support/script_fixtures.h"

#include <gtest/gtest.h>

namespace runivo {
namespace {

// A picture name in code page 932 ("猫.gif"), so that the page's character set shows.
TEST(NewPageFile, IsInTheCharacterSetItsReaderTakes) {
    const AnimeScript script = test::NewScript({"\x94\x4c.gif"});
    struct Case {
        Dialect dialect;
        const char* name; // the picture's name as the page holds it
        const char* opening;
    } const cases[] = {
        {Dialect::Exact, "\"\x94\x4c.gif\"", "<html>\r\n"},
        {Dialect::Current, "\"\xE7\x8C\xAB.gif\"", "<!DOCTYPE html>\r\n"},
    };
    for (const Case& c : cases) {
        Lines program;
        ASSERT_TRUE(GenerateScript(script, program, c.dialect).ok());
        const std::string text = TextOfList(NewPageFile(script, program, c.dialect));
        EXPECT_EQ(text.rfind(c.opening, 0), 0u) << c.opening;
        EXPECT_NE(text.find(c.name), std::string::npos) << c.opening;
    }
    Lines exact;
    ASSERT_TRUE(GenerateScript(script, exact).ok());
    EXPECT_EQ(NewPageFile(script, exact, Dialect::Exact), NewPageLines(exact));
    Lines current;
    ASSERT_TRUE(GenerateScript(script, current, Dialect::Current).ok());
    const std::string text = TextOfList(NewPageFile(script, current, Dialect::Current));
    EXPECT_NE(text.find("<img id=\"" + PictureElementId(script) + "\""), std::string::npos);
    EXPECT_EQ(text.find("\x94\x4c"), std::string::npos);
}

} // namespace
} // namespace runivo
