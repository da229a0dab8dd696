// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window beside another goes on the screen's free area (frames included).
#include "platform/window_placement.h"

#include <gtest/gtest.h>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace runivo {
namespace {

// A screen of 1000 x 800 whose free area starts at the top left, a window of 300 x 400 that
// may be narrowed to 200.
TEST(WindowPlacement, BesideTheOriginOnTheSideWithRoom) {
    const QRect area(0, 0, 1000, 800);
    const QSize size(300, 400);
    const struct {
        const char* name;
        QRect origin;
        QRect placed;
    } cases[] = {
        {"room on the right", {100, 100, 400, 300}, {500, 100, 300, 400}},
        {"exactly room on the right", {400, 100, 300, 300}, {700, 100, 300, 400}},
        {"room on the left only", {600, 100, 300, 300}, {300, 100, 300, 400}},
        {"exactly room on the left only", {300, 100, 650, 300}, {0, 100, 300, 400}},
        {"narrowed on the right, which has more room", {100, 0, 700, 300}, {800, 0, 200, 400}},
        {"narrowed on the left, which has more room", {200, 0, 700, 300}, {0, 0, 200, 400}},
        {"no room for the narrowest: at the edge, over the origin",
         {50, 0, 900, 300},
         {800, 0, 200, 400}},
        {"near the screen's bottom: moved up to fit", {100, 700, 400, 50}, {500, 400, 300, 400}},
        {"above the screen's top: moved down", {100, -50, 400, 50}, {500, 0, 300, 400}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BesideOrigin(c.origin, area, size, 200), c.placed) << c.name;
}

TEST(WindowPlacement, OnAScreenThatDoesNotStartAtZeroAndNoLargerThanIt) {
    // The second screen, right of the first, its free area below a panel.
    const QRect area(1000, 30, 1000, 770);
    EXPECT_EQ(BesideOrigin({1100, 100, 400, 300}, area, {300, 400}, 200),
              QRect(1500, 100, 300, 400));
    EXPECT_EQ(BesideOrigin({1600, 40, 300, 300}, area, {300, 400}, 200), QRect(1300, 40, 300, 400));
    // Taller than the screen: as tall as its free area, at its top.
    EXPECT_EQ(BesideOrigin({1100, 300, 400, 300}, area, {300, 2000}, 200),
              QRect(1500, 30, 300, 770));
}

// A dialog that opens over a window goes beside it, or both make room, and neither covers
// the other: the window may be narrowed to 360, the dialog to 323.
TEST(WindowPlacement, DialogAndWindowClearOfEachOther) {
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        const char* name;
        QRect area, dialog, window, dialogPlaced, windowPlaced;
    } cases[] = {
        {"apart: nothing moves",
         screen,
         {100, 100, 400, 300},
         {900, 100, 300, 600},
         {100, 100, 400, 300},
         {900, 100, 300, 600}},
        {"apart, the window below the foot: it comes up",
         screen,
         {100, 100, 400, 300},
         {900, 384, 364, 665},
         {100, 100, 400, 300},
         {900, 359, 364, 665}},
        {"room on the left only",
         screen,
         {400, 200, 600, 400},
         {880, 100, 400, 600},
         {280, 200, 600, 400},
         {880, 100, 400, 600}},
        {"room on both sides: the nearer",
         screen,
         {450, 100, 300, 200},
         {500, 0, 300, 600},
         {200, 100, 300, 200},
         {500, 0, 300, 600}},
        {"no room: the window goes to its edge",
         screen,
         {400, 100, 700, 400},
         {600, 0, 400, 600},
         {180, 100, 700, 400},
         {880, 0, 400, 600}},
        {"narrow screen: both narrowed",
         {0, 0, 800, 800},
         {86, 50, 628, 400},
         {440, 0, 360, 600},
         {0, 50, 440, 400},
         {440, 0, 360, 600}},
        {"dialog below the screen's foot comes up",
         screen,
         {400, 900, 600, 300},
         {880, 100, 400, 1000},
         {280, 724, 600, 300},
         {880, 24, 400, 1000}},
    };
    for (const auto& c : cases) {
        const SideBySide placed = ClearOfEachOther(c.dialog, c.window, c.area, 360, 323);
        EXPECT_EQ(placed.dialog, c.dialogPlaced) << c.name;
        EXPECT_EQ(placed.window, c.windowPlaced) << c.name;
        EXPECT_FALSE(placed.dialog.intersects(placed.window)) << c.name;
    }
}

} // namespace
} // namespace runivo
