// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the markers that would end, open or hide the page's script element.
#include "generator/expression_markup.h"

#include <gtest/gtest.h>

using namespace runivo;

namespace {

// Each marker is found wherever it starts, in any letter case, also right after another
// "<" or one that begins no marker.
TEST(ExpressionMarkup, FindsTheFirstMarkerWhereverItStarts) {
    constexpr std::size_t kNone = std::string_view::npos;
    const struct {
        std::string_view text;
        std::size_t at;
    } cases[] = {
        {"</script", 0},      {"1<<script", 2}, {"a<b<!--", 3}, {"x<</SCRIPT>", 2},
        {"<<<!--", 2},        {"1<ScRiPt", 1},  {"a<b", kNone}, {"<scrip", kNone},
        {"</scrip t", kNone}, {"<!-", kNone},   {"", kNone},    {"<", kNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindMarkup(c.text), c.at) << c.text;
}

} // namespace
