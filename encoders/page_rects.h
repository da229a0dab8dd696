// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

namespace runivo {

// The smallest rectangle holding every pixel of the 32-bit ARGB picture whose alpha is at
// least `fromAlpha`; empty when none is.
QRect VisibleRect(const QImage& frame, int fromAlpha);

// The smallest rectangle holding every pixel in which the two 32-bit pictures of one size
// differ; empty when they are the same.
QRect ChangedRect(const QImage& before, const QImage& after);

} // namespace runivo
