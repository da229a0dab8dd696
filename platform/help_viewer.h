// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

class QTextBrowser;

namespace runivo {

// The page of a help context number (":/help/topic-<context>.html"); the main window's
// topic for a number that has no page of its own.
QUrl helpTopicUrl(int context);

// Shows the topic in the one help window, created on first use and re-used, and brings it
// to the front beside the window it was asked from, where the screen has room for it.
// Returns at once. While a modal dialog is open, also one opened after the help, the
// window is kept usable beside it, so the user can read the help without closing the
// dialog. Escape closes it, and the focus goes back to the window it was asked from.
void showHelpTopic(int context);

// The help window's browser, or nullptr before the help was first shown.
QTextBrowser* helpBrowser();

} // namespace runivo
