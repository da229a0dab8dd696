// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/expression_text.h"

#include <gtest/gtest.h>

namespace runivo {
namespace {

TEST(ExpressionText, AcceptsArithmeticOverTheProgramsNumbers) {
    // The grid's texts, the examples of the listing and the samples, the random scripts' texts,
    // and what else the grammar allows.
    for (const char* text :
         {"0",     "16384",      "-20",     "w/2-16", "w/2+0", "w-48",  "h/2-16384",
          "h-256", "1/2/3",      "h/4",     "x-40",   "w-x",   "y+30",  "h-y",
          "vx",    "vy",         "ax",      "ay",     "fc",    "fl",    "0.25",
          "12.5",  "-(w-x)*2%7", " w / 2 ", "- -1",   "1- -2", "-(-1)", "((1))"})
        EXPECT_TRUE(IsExpressionText(text)) << text;
}

TEST(ExpressionText, RefusesEverythingElse) {
    for (const char* text :
         {// Not one complete expression.
          "", " ", "w/", "(1", "1)", "()", "-", "1 2", "w h", "*2", "x>=1",
          // Names outside the program's numbers, calls, members, assignments.
          "name", "eval(name)", "W", "as", "pc", "evc", "_", "$", "w2", "Math.PI", "w.x", "w(1)",
          "x=1", "0 in w", "!1", "~1", "1&1", "1|1", "1^1", "1?2:3", "+1",
          // Comments, strings, regular expressions, brackets, separators.
          "0)||1){/*", "*/window/*", "1//2", "1/*2*/", "'a'", "\"a\"", "`${1}`", "/x/", "[1]",
          "1,2", "1;2", "{}",
          // Increments that look like two signs.
          "--x", "x--", "fl++", "1--2", "1++2",
          // Numbers the browser reads otherwise or not at all.
          "1e3", "0x10", ".5", "5.", "010", "00", "1.2.3", "5w",
          // Escapes, entities, characters that only look like the language's.
          "\\u0077", "w\\", "&lt;", "\x82\x97",     // full-width w
          "\x82\x50",                               // full-width 1
          "1\t+2", "1\n", "1\r", "1\x0b", "1\x7f"}) // controls
        EXPECT_FALSE(IsExpressionText(text)) << text;
}

} // namespace
} // namespace runivo
