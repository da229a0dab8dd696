// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace runivo {

// Gives `window` its help topic: F1 anywhere in it, or in a dialog or message box it
// opened, shows the help at that topic, as its Help button or menu item does. F1 in a
// window with no topic of its own nor an owner with one shows the main topic.
void SetHelpContext(QWidget& window, int context);

} // namespace runivo
