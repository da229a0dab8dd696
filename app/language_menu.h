// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;

namespace runivo {

// "言語 (Language)": one checked item for each language, each named in its own language so
// that a user who cannot read the current one still finds theirs. Choosing one keeps it in
// the settings; the editor speaks it from its next start on, as the message then says.
void ConnectLanguageMenu(QAction& japanese, QAction& english);

} // namespace runivo
