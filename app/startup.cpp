// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "app/focus_ring_style.h"
#include "app/forms.h"
#include "app/language_setting.h"
#include "app/unit1_main_window.h"
#include "dialogs/accessible_controls.h"
#include "platform/qt_platform.h"
#include "program_version.h"

#include <csignal>
#include <QApplication>
#include <QIcon>

namespace runivo {

void PrepareApplication(QApplication& /*app*/) {
    QApplication::setApplicationName(QStringLiteral("Runivo editor"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("runivo-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/runivo/runivo.png")));
    // A save past the file size limit is then an error the user is shown, rather than a
    // signal that ends the editor and loses the script.
    std::signal(SIGXFSZ, SIG_IGN);
    // The focused control is unmistakable in every window, whatever the desktop's style.
    QApplication::setStyle(new FocusRingStyle); // owned by the application
    // Screen readers get the editor's names for its lists and grids from the first window on.
    InstallAccessibleControls();
    // The user's choice or the desktop's language, for the standard buttons too.
    UseLanguage(StartLanguage());
}

int RunEditor(QApplication& app, const std::string& scriptPath) {
    QtPlatform desktop;
    Forms forms;
    if (!scriptPath.empty())
        forms.main().OpenScriptFile(scriptPath);
    QObject::connect(&forms.main(), &Tmain::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    forms.main().show();
    return app.exec();
}

} // namespace runivo
