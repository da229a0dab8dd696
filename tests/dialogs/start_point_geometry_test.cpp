// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/start_point_geometry.h"

#include <gtest/gtest.h>
#include <string>

using namespace runivo;

// Checks the arithmetic behind picking a start point, without opening a window. An overview
// coordinate is turned into a 64-pixel cell; the cell gives the reference point and text prefix,
// and the cells of both axes together give the corner that offsets are counted from. That corner
// decides which pointer positions zoom, and the scale turns grid pixels into page pixels. Values
// on both sides of a limit are listed, so an off-by-one shows up as a failing case.
TEST(StartPointCells, LastPixelBelongsToTheLastCell) {
    struct Case {
        int coordinate, cell, reference;
        const char* xPrefix;
        const char* yPrefix;
    };
    // 256 / 64 would be cell 4, so the last pixel is held in cell 3, as is 400; -5 is held in cell
    // 0.
    for (const Case& c :
         {Case{0, 0, 0, "", ""}, Case{63, 0, 0, "", ""}, Case{64, 1, 128, "w/2-", "h/2-"},
          Case{191, 2, 128, "w/2+", "h/2+"}, Case{192, 3, 256, "w-", "h-"},
          Case{256, 3, 256, "w-", "h-"}, Case{400, 3, 256, "w-", "h-"}, Case{-5, 0, 0, "", ""}}) {
        SCOPED_TRACE(c.coordinate);
        EXPECT_EQ(CellOf(c.coordinate), c.cell);
        EXPECT_EQ(ReferenceOf(c.cell), c.reference);
        EXPECT_EQ(std::string(XPrefixFor(c.cell)), c.xPrefix);
        EXPECT_EQ(std::string(YPrefixFor(c.cell)), c.yPrefix);
    }
}

// In (3, 2) x counts back from the right edge and y forward from the centre, hence TopRight.
TEST(StartPointAnchor, CellsOneAndThreeCountBackward) {
    EXPECT_EQ(AnchorFor(0, 0), AnchorCorner::TopLeft);
    EXPECT_EQ(AnchorFor(3, 2), AnchorCorner::TopRight);
    EXPECT_EQ(AnchorFor(2, 1), AnchorCorner::BottomLeft);
    EXPECT_EQ(AnchorFor(1, 3), AnchorCorner::BottomRight);
}

TEST(StartPointZoom, OppositeCornerZoomsOutOwnCornerZoomsIn) {
    struct Case {
        AnchorCorner anchor;
        int x, y;
        ZoomStep step;
    };
    // A corner reaches one pixel inward on both axes: for TopLeft, 255 still zooms out but 254
    // does not, and 1 zooms in but 2 does not.
    for (const Case& c : {Case{AnchorCorner::TopLeft, 255, 256, ZoomStep::Out},
                          Case{AnchorCorner::TopLeft, 1, 0, ZoomStep::In},
                          Case{AnchorCorner::TopLeft, 254, 256, ZoomStep::None},
                          Case{AnchorCorner::TopLeft, 2, 0, ZoomStep::None},
                          Case{AnchorCorner::TopRight, 0, 256, ZoomStep::Out},
                          Case{AnchorCorner::TopRight, 256, 0, ZoomStep::In},
                          Case{AnchorCorner::BottomLeft, 256, 0, ZoomStep::Out},
                          Case{AnchorCorner::BottomLeft, 0, 256, ZoomStep::In},
                          Case{AnchorCorner::BottomRight, 0, 1, ZoomStep::Out},
                          Case{AnchorCorner::BottomRight, 256, 255, ZoomStep::In},
                          Case{AnchorCorner::BottomRight, 256, 0, ZoomStep::None}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.anchor) << " " << c.x << "," << c.y);
        EXPECT_EQ(ZoomTest(c.anchor, c.x, c.y), c.step);
    }
}

// Out doubles and In halves, and a step past either limit leaves the scale as it was.
TEST(StartPointZoom, ScaleStaysWithinOneToSixtyFour) {
    EXPECT_EQ(ZoomedScale(1, ZoomStep::In), 1);
    EXPECT_EQ(ZoomedScale(64, ZoomStep::Out), 64);
    EXPECT_EQ(ZoomedScale(32, ZoomStep::Out), 64);
    EXPECT_EQ(ZoomedScale(2, ZoomStep::In), 1);
}

TEST(StartPointOffsets, CountFromTheReferenceInPagePixels) {
    EXPECT_EQ(FineOffset(256, true, 1), 0);
    // Counting backward gives (256 - coordinate) * scale, here 256 * 1; forward it is coordinate *
    // scale.
    EXPECT_EQ(FineOffset(0, true, 1), 256);
    EXPECT_EQ(FineOffset(256, false, 64), 16384); // the largest pick
    EXPECT_EQ(FineOffset(10, false, 4), 40);
    // The labels stand at the middle and the far end of the axis: 128 * 2 and 256 * 2.
    EXPECT_EQ(FineAxisLabels(false, 2), std::make_pair(256, 512));
    EXPECT_EQ(FineAxisLabels(true, 2), std::make_pair(-512, -256));
    EXPECT_EQ(GridStep(false, 1), 64);
    EXPECT_EQ(GridStep(true, 64), 2);
}
