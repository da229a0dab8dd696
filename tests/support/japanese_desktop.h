// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

namespace runivo::test {

// The programs a test starts speak Japanese, as on a Japanese desktop, unless the test
// chose a language itself: their messages are compared with the program's own texts. (A
// discovered GoogleTest case takes only one variable from CTest, so the tests that start
// runivo-tool set it here.)
inline const bool kJapaneseDesktop = ::setenv("LANGUAGE", "ja", 0) == 0;

} // namespace runivo::test
