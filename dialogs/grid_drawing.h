// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid_geometry.h"

class QPainter;
class QColor;

namespace runivo {

// Outline of a box, 1 pixel wide, touching every pixel of the outline exactly once so that
// drawing it twice in an XOR-like mode restores the image. An empty box draws nothing.
void OutlineBox(QPainter& painter, const PixelBox& box, const QColor& colour);

// Full-height vertical and full-width horizontal lines across the picker image.
void VerticalLine(QPainter& painter, int x, int width, const QColor& colour);
void HorizontalLine(QPainter& painter, int y, int width, const QColor& colour);

} // namespace runivo
