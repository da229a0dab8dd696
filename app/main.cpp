// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/self_check.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    runivo::PrepareApplication(app);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String(runivo::kSelfCheckOption))
        return runivo::RunSelfCheck(arguments.mid(2));
    // QApplication has taken its own options out of argv by now.
    return runivo::RunEditor(app, runivo::ScriptArgument(argc, argv));
}
