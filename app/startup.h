#pragma once

#include <QStringList>

class QApplication;

namespace runivo {

// Names the application, gives it its icon and Qt's Japanese texts for standard buttons.
void PrepareApplication(QApplication& app);

// The script to open at start-up: the one optional argument after the program's name.
QString ScriptArgument(const QStringList& arguments);

// Creates every form, opens the script named on the command line (if any), shows the main
// window and runs until it closes.
int RunEditor(QApplication& app);

} // namespace runivo
