// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QListWidget;

namespace runivo {

// The listing lines up its columns by byte counts, so the list box needs a face in which a
// double-byte character is exactly two half-width cells wide, and 18-pixel rows.
inline constexpr int kListingItemHeight = 18;

void ApplyListingFont(QListWidget& box);

} // namespace runivo
