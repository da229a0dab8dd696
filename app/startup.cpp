// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "app/focus_ring_style.h"
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "dialogs/accessible_controls.h"
#include "platform/qt_platform.h"
#include "program_version.h"

#include <csignal>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace runivo {

void PrepareApplication(QApplication& app) {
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
    // The whole interface is Japanese, so the standard buttons are too, whatever the locale.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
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
