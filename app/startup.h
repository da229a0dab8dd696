// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QApplication;

namespace runivo {

// Names the application, gives it its icon and the language it speaks.
void PrepareApplication(QApplication& app);

// Creates every form, opens `scriptPath` (the file system's bytes) unless it is empty, shows
// the main window and runs until it closes.
int RunEditor(QApplication& app, const std::string& scriptPath);

} // namespace runivo
