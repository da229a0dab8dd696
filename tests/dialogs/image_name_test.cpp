// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/image_name.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

using runivo::ImageNameOfPath;

namespace {

struct PathCase {
    const char* path; // code page 932 bytes
    const char* name;
};

class ImageNameOfPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ImageNameOfPathTest, TakesNameAfterLastSeparatorFoldedToLowerCase) {
    EXPECT_EQ(ImageNameOfPath(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ImageNameOfPathTest,
    testing::Values(PathCase{"C:\\ANIME\\CAT1.GIF", "cat1.gif"},
                    PathCase{"D:\\WORK\\Bird.Png", "bird.png"},
                    PathCase{"/home/u/Bird.Png", "bird.png"}, PathCase{"A:DOG.JPG", "dog.jpg"},
                    PathCase{"PLAIN.GIF", "plain.gif"}, PathCase{"C:\\ANIME\\", ""},
                    // "ソ" is 0x83 0x5C: its second byte is no separator.
                    PathCase{"C:\\\x83\x5C\\\x83\x5CX.GIF", "\x83\x5Cx.gif"},
                    PathCase{"C:\x83\x5C"
                             "A.GIF",
                             "\x83\x5C"
                             "a.gif"},
                    // "ア" is 0x83 0x41: its second byte is no letter to fold.
                    PathCase{"/tmp/\x83\x41"
                             "B.PNG",
                             "\x83\x41"
                             "b.png"},
                    // A lead byte at the very end stands alone and is kept.
                    PathCase{"X\\AB\x83", "ab\x83"}),
    [](const auto& info) { return runivo::test::CaseName(info.index, info.param.path); });

} // namespace
