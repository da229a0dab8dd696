// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_point_geometry.h"

#include <algorithm>
#include <QtGlobal>

namespace runivo {

// Holds the arithmetic of picking a start point on a 257-pixel image, with no state of its own.
// CellOf turns a coordinate into a cell, and the cell selects the reference, the counting
// direction, the text prefix and the name. The two cells of a pick combine in AnchorFor into the
// corner that the zoom, offset and edge functions work from.
int ClampToImage(int coordinate) {
    return std::clamp(coordinate, 0, 256);
}

int CellOf(int coordinate) {
    // 256 / 64 is 4, so the minimum puts the last pixel into cell 3.
    return std::min(ClampToImage(coordinate) / 64, 3);
}

int ReferenceOf(int cell) {
    static constexpr int references[] = {0, 128, 128, 256};
    // The clamp keeps a cell outside 0..3 from reading past the table.
    return references[std::clamp(cell, 0, 3)];
}

// Must agree with the "-" prefixes: coordinate 100 lies in cell 1, 28 before the centre, and reads
// as "w/2-".
bool CountsBackward(int cell) {
    return cell == 1 || cell == 3;
}

const char* XPrefixFor(int cell) {
    static constexpr const char* prefixes[] = {"", "w/2-", "w/2+", "w-"};
    return prefixes[std::clamp(cell, 0, 3)];
}

const char* YPrefixFor(int cell) {
    static constexpr const char* prefixes[] = {"", "h/2-", "h/2+", "h-"};
    return prefixes[std::clamp(cell, 0, 3)];
}

// UTF-8 names; the dialog translates them into widget text.
const char* XReferenceName(int cell) {
    static constexpr const char* names[] = {QT_TRANSLATE_NOOP("StartPointDialog", "左端"),
                                            QT_TRANSLATE_NOOP("StartPointDialog", "中央"),
                                            QT_TRANSLATE_NOOP("StartPointDialog", "中央"),
                                            QT_TRANSLATE_NOOP("StartPointDialog", "右端")};
    return names[std::clamp(cell, 0, 3)];
}

const char* YReferenceName(int cell) {
    static constexpr const char* names[] = {QT_TRANSLATE_NOOP("StartPointDialog", "上端"),
                                            QT_TRANSLATE_NOOP("StartPointDialog", "中央"),
                                            QT_TRANSLATE_NOOP("StartPointDialog", "中央"),
                                            QT_TRANSLATE_NOOP("StartPointDialog", "下端")};
    return names[std::clamp(cell, 0, 3)];
}

AnchorCorner AnchorFor(int cellX, int cellY) {
    // The sum relies on the enum's bit values: cells 3 and 0 give 1 + 0, TopRight.
    return static_cast<AnchorCorner>((CountsBackward(cellX) ? 1 : 0) +
                                     (CountsBackward(cellY) ? 2 : 0));
}

bool XLeftward(AnchorCorner anchor) {
    return (static_cast<int>(anchor) & 1) != 0;
}

bool YUpward(AnchorCorner anchor) {
    return (static_cast<int>(anchor) & 2) != 0;
}

ZoomStep ZoomTest(AnchorCorner anchor, int x, int y) {
    // The corner zones are two pixels deep, 0..1 and 255..256, so the outermost pixel need not be
    // hit exactly.
    const bool nearLeft = x<2, nearRight = x> 254, nearTop = y<2, nearBottom = y> 254;
    const bool atAnchorX = XLeftward(anchor) ? nearRight : nearLeft;
    const bool atAnchorY = YUpward(anchor) ? nearBottom : nearTop;
    const bool atOppositeX = XLeftward(anchor) ? nearLeft : nearRight;
    const bool atOppositeY = YUpward(anchor) ? nearTop : nearBottom;
    // Both axes must agree: with a TopLeft anchor (256, 256) zooms out, (1, 0) zooms in and (256,
    // 100) does nothing.
    if (atOppositeX && atOppositeY)
        return ZoomStep::Out;
    if (atAnchorX && atAnchorY)
        return ZoomStep::In;
    return ZoomStep::None;
}

int ZoomedScale(int scale, ZoomStep step) {
    switch (step) {
    case ZoomStep::Out:
        return std::min(scale * 2, kMaxPickScale);
    case ZoomStep::In:
        return std::max(scale / 2, kMinPickScale);
    case ZoomStep::None:
        break;
    }
    return scale;
}

int FineOffset(int coordinate, bool backward, int scale) {
    // The result is a distance without sign; the direction lies in the prefix. Coordinate 250
    // counted backward at scale 4 gives 6 * 4 = 24.
    return (backward ? 256 - coordinate : coordinate) * scale;
}

int GridStep(bool fineMode, int scale) {
    // The square shrinks on the image as the scale grows, from 128 pixels at scale 1 to 2 at scale
    // 64.
    return fineMode ? 128 / scale : 64;
}

// The middle point of each polyline is the anchor corner itself.
std::array<std::pair<int, int>, 3> AnchorEdges(AnchorCorner anchor) {
    switch (anchor) {
    case AnchorCorner::TopLeft:
        return {{{0, 256}, {0, 0}, {256, 0}}};
    case AnchorCorner::TopRight:
        return {{{0, 0}, {256, 0}, {256, 256}}};
    case AnchorCorner::BottomLeft:
        return {{{0, 0}, {0, 256}, {256, 256}}};
    case AnchorCorner::BottomRight:
        break;
    }
    return {{{0, 256}, {256, 256}, {256, 0}}};
}

std::pair<int, int> FineAxisLabels(bool backward, int scale) {
    // Backward labels are negative and run from the far end to the middle: scale 2 gives -512 at
    // coordinate 0 and -256 at 128.
    if (backward)
        return {-256 * scale, -128 * scale};
    return {128 * scale, 256 * scale};
}

} // namespace runivo
