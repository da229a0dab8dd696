// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/grid_geometry.h"

#include <gtest/gtest.h>
#include <vector>

using namespace runivo;

// Checks, with hand-worked numbers, the arithmetic that turns a speed and an acceleration into
// pixel boxes and a grid width into line offsets. Boxes start from pixel 128 and shift by the
// displacement divided by the scale, while grid lines run from 0 up to 128.
TEST(Displacement, SumsTheSpeedAfterEachAcceleration) {
    EXPECT_EQ(Displacement(0, 1, 0), 0);
    EXPECT_EQ(Displacement(0, 1, 3), 6); // 1 + 2 + 3
    EXPECT_EQ(Displacement(5, -2, 4), 20 - 20);
    // The extremes of 16-bit inputs over 32 frames stay exact in 32 bits.
    EXPECT_EQ(Displacement(-32768, -32768, 32), -32768 * 32 - 32768 * 528);
}

TEST(AccelerationBoxes, NineBoxesAtUnitScale) {
    const auto boxes = AccelerationBoxes(0, 0, 1, 0, 32, 32, 1);
    std::vector<int> lefts;
    for (const PixelBox& b : boxes) {
        lefts.push_back(b.left);
        EXPECT_EQ(b.right - b.left, 32);
        EXPECT_EQ(b.top, 128);
        EXPECT_EQ(b.bottom, 160);
    }
    EXPECT_EQ(lefts, (std::vector<int>{128, 129, 131, 134, 138, 143, 149, 156, 164}));
}

TEST(AccelerationBoxes, HalfScaleShrinksPathAndBox) {
    const auto boxes = AccelerationBoxes(0, 0, 1, 0, 32, 32, 2);
    ASSERT_EQ(boxes.size(), 17u);
    for (int n = 0; n <= 16; ++n) {
        // The sum is completed before it is halved: n = 2 gives 3, then 1, so left is 129.
        EXPECT_EQ(boxes[n].left, 128 + (n * (n + 1) / 2) / 2) << n;
        EXPECT_EQ(boxes[n].right - boxes[n].left, 16) << n;
    }
    // The count is 8 * scale + 1: 9, 17 and 33 boxes at scales 1, 2 and 4.
    EXPECT_EQ(AccelerationBoxes(0, 0, 0, 0, 32, 32, 4).size(), 33u);
}

TEST(AccelerationBoxes, DivisionTruncatesTowardZero) {
    // One frame at speed -4 and acceleration 1 moves -3; at scale 2 that is pixel 127.
    const auto boxes = AccelerationBoxes(-4, 0, 1, 0, 32, 32, 2);
    EXPECT_EQ(boxes[1].left, 127);
    // The width is added before dividing: -3 + 32 = 29 and 29 / 2 = 14, so this box is 15 pixels
    // wide, not 16.
    EXPECT_EQ(boxes[1].right, 128 + 29 / 2);
}

TEST(GridLineOffsets, StepsWhileTheLineFitsTheHalfImage) {
    EXPECT_EQ(GridLineOffsets(32, 1), (std::vector<int>{0, 32, 64, 96, 128}));
    EXPECT_EQ(GridLineOffsets(GridWidthFor(1, 2), 2).size(), 65u); // step 2
    EXPECT_EQ(GridLineOffsets(129, 1), (std::vector<int>{0}));     // only the axes
    EXPECT_EQ(GridLineOffsets(2 * 129, 2), (std::vector<int>{0}));
}

TEST(GridWidthFor, NarrowSectionsCountAsTwo) {
    EXPECT_EQ(GridWidthFor(0, 1), 2);
    EXPECT_EQ(GridWidthFor(1, 4), 8);
    EXPECT_EQ(GridWidthFor(40, 2), 80);
}
