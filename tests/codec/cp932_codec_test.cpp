// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/cp932_codec.h"

#include <gtest/gtest.h>

using namespace runivo;

// Converts text to code page 932 and back, once with characters the code page holds and once with
// two it lacks.
TEST(Cp932Codec, RoundTripsJapanese) {
    const QString text = QString::fromUtf8("キャラクタのx座標が 1～10000");
    const std::string bytes = ToCp932(text);
    EXPECT_EQ(bytes.substr(0, 2), "\x83\x4c");
    EXPECT_EQ(FromCp932(bytes), text);
    EXPECT_TRUE(FitsCp932(text));
}

TEST(Cp932Codec, UnmappableCharactersBecomeQuestionMarks) {
    const QString text = QString::fromUtf8("a\u00e9b\U0001F600c");
    // The emoji takes two UTF-16 units in a QString, yet gives a single question mark.
    EXPECT_EQ(ToCp932(text), "a?b?c");
    EXPECT_FALSE(FitsCp932(text));
}
