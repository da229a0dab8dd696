// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <utility>

namespace runivo {

// The image corner at which the reference point sits while picking in fine mode. Bit 0:
// x is counted leftward from the right edge; bit 1: y is counted upward from the bottom.
enum class AnchorCorner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

enum class ZoomStep { None, Out, In };

inline constexpr int kMinPickScale = 1;
inline constexpr int kMaxPickScale = 64;

// Pointer coordinates outside the image (the pointer may escape where the window system
// cannot confine it) are read as the nearest edge pixel.
int ClampToImage(int coordinate);

// Overview cell 0..3 of an image coordinate; the last pixel (256) belongs to cell 3.
int CellOf(int coordinate);

// Image coordinate of the reference a cell stands for: edge, centre, centre, far edge.
int ReferenceOf(int cell);

// Cells 1 and 3 count the offset back toward the origin of the page axis.
bool CountsBackward(int cell);

// The reference part of a picked text: "", "w/2-", "w/2+", "w-" (or with "h").
const char* XPrefixFor(int cell);
const char* YPrefixFor(int cell);

// Names of the reference on each axis shown in the edge labels.
const char* XReferenceName(int cell);
const char* YReferenceName(int cell);

AnchorCorner AnchorFor(int cellX, int cellY);
bool XLeftward(AnchorCorner anchor);
bool YUpward(AnchorCorner anchor);

// Pushing the pointer into the corner opposite the anchor zooms out, into the anchor's
// own corner zooms in.
ZoomStep ZoomTest(AnchorCorner anchor, int x, int y);

// The scale after a zoom step, kept within 1..64.
int ZoomedScale(int scale, ZoomStep step);

// Page-pixel offset from the reference of an image coordinate in fine mode.
int FineOffset(int coordinate, bool backward, int scale);

// Spacing of the silver grid: 64 in overview, one 128-page-pixel square in fine mode.
int GridStep(bool fineMode, int scale);

// The two image edges that meet at the anchor, as a polyline of three points.
std::array<std::pair<int, int>, 3> AnchorEdges(AnchorCorner anchor);

// The fine-mode edge labels of one axis: the middle label and the far one (for a
// rightward or downward axis), or the near-end and middle labels (leftward or upward).
std::pair<int, int> FineAxisLabels(bool backward, int scale);

} // namespace runivo
