// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QApplication;

namespace runivo {

// Names the application, gives it its icon and Qt's Japanese texts for standard buttons.
void PrepareApplication(QApplication& app);

// The script to open at start-up: the one optional argument after the program's name
// (`argv` as the application left it), as the exact bytes given, made absolute against the
// working folder; empty when there is none.
std::string ScriptArgument(int argc, char** argv);

// Creates every form, opens `scriptPath` (the file system's bytes) unless it is empty, shows
// the main window and runs until it closes.
int RunEditor(QApplication& app, const std::string& scriptPath);

} // namespace runivo
