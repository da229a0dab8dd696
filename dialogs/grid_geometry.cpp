// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_geometry.h"

#include <algorithm>

namespace runivo {

// Works out the picker's grid lines and preview boxes as plain numbers and draws nothing.
// Positions start from kGridCentre; for an acceleration, Displacement gives the distance in value
// units, which AccelerationBoxes divides by the scale. RestingBox is MovedBox at zero speed, so
// both figures share one placement rule.
int GridWidthFor(int sectionWidth, int scale) {
    return std::max(sectionWidth, 2) * scale;
}

std::vector<int> GridLineOffsets(int gridWidth, int scale) {
    std::vector<int> offsets;
    // A zero width would never end the loop and a zero scale would divide by zero, so only the
    // axis remains.
    if (gridWidth <= 0 || scale <= 0)
        return {0};
    const int step = gridWidth / scale;
    // The bound is in value units, the offsets in pixels: width 64 at scale 2 gives 0, 32, 64, 96,
    // 128.
    for (int i = 0; i * gridWidth <= kGridCentre * scale; ++i)
        offsets.push_back(i * step);
    return offsets;
}

std::int32_t Displacement(std::int32_t v, std::int32_t a, std::int32_t n) {
    // n * (n + 1) is even, so halving it first keeps the product exact and smaller.
    return n * v + a * (n * (n + 1) / 2);
}

std::vector<PixelBox> AccelerationBoxes(std::int16_t startSpeedX, std::int16_t startSpeedY,
                                        std::int16_t accelX, std::int16_t accelY,
                                        std::int16_t boxWidth, std::int16_t boxHeight, int scale) {
    std::vector<PixelBox> boxes;
    const int frames = 8 * scale;
    boxes.reserve(static_cast<std::size_t>(frames) + 1);
    for (int n = 0; n <= frames; ++n) {
        const std::int32_t dx = Displacement(startSpeedX, accelX, n);
        const std::int32_t dy = Displacement(startSpeedY, accelY, n);
        // The scale divides the sum, so a width of 5 at scale 2 spans 2 pixels at dx 0 but 3 at dx
        // 1.
        boxes.push_back({kGridCentre + dx / scale, kGridCentre + dy / scale,
                         kGridCentre + (dx + boxWidth) / scale,
                         kGridCentre + (dy + boxHeight) / scale});
    }
    return boxes;
}

PixelBox RestingBox(std::int16_t boxWidth, std::int16_t boxHeight) {
    return MovedBox(0, 0, boxWidth, boxHeight);
}

PixelBox MovedBox(std::int16_t speedX, std::int16_t speedY, std::int16_t boxWidth,
                  std::int16_t boxHeight) {
    const int left = kGridCentre + speedX;
    const int top = kGridCentre + speedY;
    return {left, top, left + boxWidth, top + boxHeight};
}

} // namespace runivo
