// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace runivo {

// Side of the square picker image; pixel (128, 128) is the origin of the grid.
inline constexpr int kGridImageSize = 257;
inline constexpr int kGridCentre = 128;

// A box on the picker image, given by its top-left pixel and the corner just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;  // first column past the box
    int bottom = 0; // first row past the box
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The grid spacing in value units for a ruler section of `sectionWidth` pixels: a section
// narrower than 2 pixels counts as 2, so the grid never collapses into a solid fill.
int GridWidthFor(int sectionWidth, int scale);

// Offsets from the centre (0, step, 2 * step, ...) of the grid lines drawn on each side
// of the origin; the first is the axis itself.
std::vector<int> GridLineOffsets(int gridWidth, int scale);

// Distance moved in n frames from start speed v when each frame first adds the
// acceleration a to the speed and then the speed to the position.
std::int32_t Displacement(std::int32_t v, std::int32_t a, std::int32_t n);

// The preview of an acceleration: one box for every frame 0 .. 8 * scale, on the image
// shrunk by `scale` (division truncating toward zero).
std::vector<PixelBox> AccelerationBoxes(std::int16_t startSpeedX, std::int16_t startSpeedY,
                                        std::int16_t accelX, std::int16_t accelY,
                                        std::int16_t boxWidth, std::int16_t boxHeight, int scale);

// The speed figure: the character at rest, then moved by one frame of the speed.
PixelBox RestingBox(std::int16_t boxWidth, std::int16_t boxHeight);
PixelBox MovedBox(std::int16_t speedX, std::int16_t speedY, std::int16_t boxWidth,
                  std::int16_t boxHeight);

} // namespace runivo
