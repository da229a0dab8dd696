// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runivo {

// Gives the accessibility bus a truthful view of the controls whose Qt defaults say too
// little there: the plain frames are panes and separators, not window frames; the grid
// images and the preview canvas are pictures, the grid-width ruler is a slider with its
// width as value, and a drop-down list that has an accessible name of its own is
// announced by it (Qt on this desktop would announce only the item shown). Call it before
// the first such control is created; calling it again does nothing.
void InstallAccessibleControls();

} // namespace runivo
