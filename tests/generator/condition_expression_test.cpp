// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generate_script.h"

#include <gtest/gtest.h>

namespace runivo {
namespace {

struct Row {
    std::uint8_t variable;
    std::uint8_t comparison;
    const char* value;
};

// k counts events from 1, while the generated evc array counts from 0: k = 2 with runCount 1 gives
// "evc[1]<1". A runCount of 0 adds no such term.
struct Case {
    const char* name;
    int k;
    const char* combinator;
    std::uint8_t runCount;
    std::vector<Row> rows;
    const char* expected;
};

// Conditions beyond the listed rows keep the defaults of a new EventRecord, which the cases rely
// on to end the expression. The index is not checked against the record's size, so a case must not
// list more rows than conditions holds.
EventRecord recordOf(const Case& c) {
    EventRecord e;
    e.combinator = c.combinator;
    e.runCount = c.runCount;
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        e.conditions[r].variable = c.rows[r].variable;
        e.conditions[r].comparison = c.rows[r].comparison;
        e.conditions[r].value = c.rows[r].value;
    }
    return e;
}

// Row {0, 0, "100"} becomes "x>=100": the first code picks the left side, the second the operator.
// With a run count the joined rows go in parentheses, since && binds tighter than || in
// JavaScript: without them, "x>=1||y<=2&&evc[1]<1" would ignore the count whenever x>=1.
TEST(ConditionExpression, TranslatesRows) {
    const Case cases[] = {
        {"one row", 1, "&&", 0, {{0, 0, "100"}}, "x>=100"},
        {"run count wraps the rows",
         2,
         "&&",
         1,
         {{0, 0, "100"}, {4, 2, "50"}},
         "(x>=100&&fc==50)&&evc[1]<1"},
        {"or chain stays together",
         3,
         "||",
         3,
         {{5, 1, "100"}, {6, 3, "2"}},
         "(Math.floor(Math.random()*10001)<=100||fl!=2)&&evc[2]<3"},
        {"division rounds down", 1, "&&", 0, {{0, 0, "w/2"}}, "x>=Math.floor(w/2)"},
        {"several divisions", 1, "&&", 0, {{0, 0, "1/2/3"}}, "x>=Math.floor(1/2/3)"},
        {"stops at the first unused row",
         1,
         "&&",
         0,
         {{1, 1, "5"}, {2, 2, "-1"}, {7, 0, "9"}, {3, 3, "8"}},
         "y<=5&&vx==-1"},
        {"four rows, one combinator text",
         4,
         "||",
         255,
         {{0, 0, "1"}, {1, 1, "2"}, {2, 2, "3"}, {3, 3, "4"}},
         "(x>=1||y<=2||vx==3||vy!=4)&&evc[3]<255"},
        {"unknown codes write nothing but the value", 1, "&&", 0, {{8, 4, "h"}}, "h"},
        // What the listing calls "any condition" the program does: no text of the file
        // stands between two rows, so none can join them into markup.
        {"any combinator but && is ||", 1, "</", 0, {{8, 4, "0"}, {8, 4, "script>"}}, "0||script>"},
        {"an empty combinator is ||",
         2,
         "",
         1,
         {{0, 0, "1"}, {1, 1, "2"}},
         "(x>=1||y<=2)&&evc[1]<1"},
        {"one ampersand is ||", 1, "&", 0, {{0, 0, "1"}, {1, 1, "2"}}, "x>=1||y<=2"},
        {"no row in use", 1, "&&", 0, {}, ""},
        {"no row in use with a run count", 5, "&&", 2, {}, "()&&evc[4]<2"},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch, and the name tells which one
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(ConditionExpression(recordOf(c), c.k), c.expected) << c.name;
}

} // namespace
} // namespace runivo
